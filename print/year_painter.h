#pragma once

// Draws the year's table of Saturdays and festivals on one page: vectors and text only.

#include <QPainter>
#include <QRectF>

#include "views/printed_year.h"

namespace tevorin {

// Draws year into page, a rectangle of the painter's device: its rows in two halves side by side,
// each row as high as the page lets them be, up to a comfortable size.
void paintPrintedYear(QPainter& painter, const QRectF& page, const PrintedYear& year);

}  // namespace tevorin
