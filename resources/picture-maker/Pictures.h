// The images that the picture maker writes into resources/.

#pragma once

#include <QImage>

// Reading picture 1 to 8, 125 x 150.
QImage renderPicture(int number);

// The program's icon, size x size.
QImage renderIcon(int size);
