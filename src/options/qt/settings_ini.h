#pragma once
// Reading the settings file's INI text without letting QSettings interpret its values. The
// program stores nothing but texts; QSettings would decode a value written in its serialized
// variant syntax ("@Variant(...)"), and a crafted one nested deeply enough ends the program on
// a stack overflow before any of our code sees it. This reader follows QSettings's rules for
// lines, sections, keys, quotes and escapes, and keeps a value only when it is a plain text.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace wattora {

struct SettingsIniText {
  // The texts by their full key ("SETUP/PROGRAM/FPU").
  QHash<QString, QString> values;
  // Keys whose values the program cannot have written: lists, and values in the serialized
  // syntax (a text beginning with one "@"). They are not in `values`.
  int rejected = 0;
};

SettingsIniText ReadSettingsIni(const QByteArray& data);

}  // namespace wattora
