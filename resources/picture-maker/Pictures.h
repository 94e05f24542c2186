// The images that the picture maker writes into resources/.

#pragma once

#include <QImage>

// Reading picture 1 to 8, 125 x 150 pixels times scale: the scenes are drawn afresh at every
// scale, so a high-resolution screen gets as fine a picture as an ordinary one.
QImage renderPicture(int number, int scale);

// The program's icon, size x size.
QImage renderIcon(int size);
