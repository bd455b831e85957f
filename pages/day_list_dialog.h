#pragma once

// What the zmanim and the reading dialogs share: a day's heading over a two-column list, a note
// shown in the list's place, and Close.

#include <QString>
#include <QStringList>

class QDialog;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tevorin {

struct DayListControls {
  QLabel* day = nullptr;
  QTreeWidget* list = nullptr;
  QLabel* note = nullptr;
  QPushButton* close = nullptr;
};

// Makes the dialog 360 × 380 with its controls in their places, mirrored in a right-to-left
// window; the list is known to a screen reader by listName and shows the two headers.
DayListControls makeDayListDialog(QDialog& dialog, const QString& title, const char* listObject,
                                  const QString& listName, const QStringList& headers,
                                  const char* noteObject);

}  // namespace tevorin
