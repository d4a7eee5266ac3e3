#pragma once

class QWidget;

// Moves a top-level window, frame included, to the centre of the primary screen.
void centreOnScreen(QWidget* window);
