#pragma once
// The product pictures of the wizard's steps ("Images\<name>.jpg" in the program folder), drawn from
// a table so that each product has its own: the shape of the open spread or the closed book at its
// proportions, its binding, its colour, its code and its kind. They are written into resources/Images with
//   vendaro_datagen --product-pictures resources/Images
// and ship from there.

#include <QImage>
#include <QString>
#include <QStringList>

namespace datagen {

// The file names of the pictures drawn here, in table order.
QStringList ProductPictureNames();

// The picture of that name as written, or without its labels (the product alone); a null image for a
// name not in the table.
QImage DrawProductPicture(const QString& name, bool labels = true);

// Writes every picture of the table into folder (made when missing); throws std::runtime_error on a
// failure. Needs a QGuiApplication for the text.
void WriteProductPictures(const QString& folder);

} // namespace datagen
