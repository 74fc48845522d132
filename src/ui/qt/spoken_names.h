#pragma once
// What a screen reader reads for the widgets of a window: the words a person sees there, in
// the window's language, following every caption as it changes.
// - buttons, check boxes and radio buttons read their caption; group boxes and popup menus
//   their title; the page of a tab widget its tab's caption;
// - input fields read the caption of their label (the label whose buddy they are);
// - a row of the window's translation table in the "names" section, keyed by the component
//   name, gives a widget a name of its own in words of the language;
// - a widget's "spokenAs" property, set in its form, composes its name of the captions around
//   it: "{NAME}" stands for the caption of the component NAME as shown, so that a table cell's
//   "{Label20} {FlowHeading}" reads "Pump curve point 1 Flow" once a pump analysis has put that
//   caption there (a "names" row may use "{NAME}" too).
// A name that several fields or group boxes of one window share is followed by the title of
// the group box around each ("Installation (Initial Costs, Drive System)"), so that a listener
// can tell them apart.
// Captions read as a person reads them: without the "&" of the access key, the closing colon
// and the spaces around them.

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "ui/translation_table.h"

class QWidget;

namespace wattora {

// A caption as it is read: without the access key's "&" (a doubled "&&" reads as one "&"),
// the spaces around it and a closing colon.
QString SpokenText(const QString& caption);

class SpokenNames : public QObject {
 public:
  // The names of the window that holds `widget` (its top-level window), kept in that window's
  // table; made on first use.
  static SpokenNames& Of(QWidget& widget, TextTable table);

  // Works out anew where each widget's name comes from: after the captions were put into a
  // language and when widgets were added. Then writes the names.
  void Plan();
  // Writes the names whose captions changed since the last time.
  void Refresh();

 private:
  SpokenNames(QWidget& window, TextTable table);

  // A literal text, or the caption of `source` (of its tab `tab` when it is a tab widget).
  struct Part {
    QString literal;
    QPointer<QObject> source;
    int tab = -1;
  };
  struct Entry {
    QPointer<QWidget> target;
    std::vector<Part> parts;
    // The group box around a field or group box, whose title tells a shared name apart.
    QPointer<QWidget> group;
  };

  std::vector<Part> Template(const QString& text) const;

  QWidget& window_;
  TextTable table_;
  std::vector<Entry> entries_;
};

}  // namespace wattora
