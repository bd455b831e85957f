#pragma once

// Draws a printed month on one page of a paint device: vectors and text only, so that the page
// prints sharp and its text can be searched and copied.

#include <QPainter>
#include <QRectF>

#include "views/printed_month.h"

namespace tevorin {

// Draws month into page, a rectangle of the painter's device. A cell's lines take the largest of
// the font steps at which they fit; what does not fit at the smallest is numbered in the cell and
// continued at the page's foot, never cut.
void paintPrintedMonth(QPainter& painter, const QRectF& page, const PrintedMonth& month);

// One point (1/72 inch) in the units of the painter's device.
double pointUnit(const QPainter& painter);

}  // namespace tevorin
