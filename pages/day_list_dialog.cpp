// The frame of the zmanim and the reading dialogs.
#include "pages/day_list_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/design_layout.h"
#include "ui/page_look.h"

namespace tevorin {

DayListControls makeDayListDialog(QDialog& dialog, const QString& title, const char* listObject,
                                  const QString& listName, const QStringList& headers,
                                  const char* noteObject) {
  dialog.setWindowTitle(title);
  QFont font = sansSerifFont();
  font.setPixelSize(11);
  dialog.setFont(font);
  // The fixed size is also the design size that layOutAsDesigned receives at the end, so it has to
  // be set before that call.
  dialog.setFixedSize(360, 380);

  // Each control is created with the dialog as its parent, so the dialog owns and deletes them;
  // the struct only hands back the pointers.
  DayListControls controls;
  controls.day = new QLabel(&dialog);
  controls.day->setObjectName("DayLabel");
  controls.day->setTextFormat(Qt::PlainText);
  controls.day->setWordWrap(true);
  controls.day->setGeometry(14, 10, 332, 34);

  controls.list = new QTreeWidget(&dialog);
  controls.list->setObjectName(listObject);
  controls.list->setAccessibleName(listName);
  controls.list->setColumnCount(2);
  controls.list->setHeaderLabels(headers);
  controls.list->setRootIsDecorated(false);
  controls.list->setSelectionMode(QAbstractItemView::SingleSelection);
  controls.list->setGeometry(14, 48, 332, 286);

  controls.note = new QLabel(&dialog);
  controls.note->setObjectName(noteObject);
  controls.note->setTextFormat(Qt::PlainText);
  controls.note->setWordWrap(true);
  // The note has the same top-left corner as the list, at 14, 48, but is only 60 high, so it
  // covers the list's upper part when both are visible.
  controls.note->setGeometry(14, 48, 332, 60);
  // Tab focus lets a keyboard user reach the note, which a QLabel does not take by default.
  controls.note->setFocusPolicy(Qt::TabFocus);

  // A free function has no tr(), so the caption is translated under an explicit context name.
  controls.close =
      new QPushButton(QCoreApplication::translate("tevorin::DayListDialog", "Close"), &dialog);
  controls.close->setObjectName("CloseButton");
  controls.close->setDefault(true);
  controls.close->setGeometry(266, 344, 80, 26);
  QObject::connect(controls.close, &QPushButton::clicked, &dialog, &QDialog::accept);
  // Mirrored in a right-to-left interface.
  layOutAsDesigned(&dialog, dialog.size(), {});
  return controls;
}

}  // namespace tevorin
