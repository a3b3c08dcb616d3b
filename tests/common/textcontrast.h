#pragma once

#include <functional>

class QWidget;

// Text must stand out from what lies under it by WCAG's 4.5:1, measured on
// the pixels a shown widget draws, never on the colours asked for.

// The strongest contrast between a pixel of the text that area draws and the
// same pixel without it, both grabbed from root so that whatever root draws
// under area counts; showText(true) puts the text in, showText(false) takes
// it away. 0 when the text draws nothing; textPixels counts the pixels it
// changes.
double strongestTextContrast(QWidget *root, QWidget *area, const std::function<void(bool)> &showText,
                             int *textPixels);
