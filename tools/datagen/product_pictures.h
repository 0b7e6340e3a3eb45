#pragma once
// The product pictures of the wizard's steps ("Images\<name>.jpg" in the program folder), drawn from
// a table so that each product has its own: the shape of the open product at its proportions, its
// colour, its code and its kind. They are written into resources/Images with
//   vendaro_datagen --product-pictures resources/Images
// and ship from there.

#include <QString>
#include <QStringList>

namespace datagen {

// The file names of the pictures drawn here, in table order.
QStringList ProductPictureNames();

// Writes every picture of the table into folder (made when missing); throws std::runtime_error on a
// failure. Needs a QGuiApplication for the text.
void WriteProductPictures(const QString& folder);

} // namespace datagen
