#pragma once
// The product pictures of the wizard's card, agenda, calendar and wall-art steps (the program folder's "Images\CRD1.jpg"
// and the others those steps name): each product drawn at its own proportions, with its code and its
// kind below it, on a white ground. The shipped files in resources/Images are written by
// vendaro_card_pictures; a test checks that they are what the generator draws.

#include <QImage>
#include <QString>

#include <vector>

namespace datagen {

struct ProductPicture {
    QString file; // the name in the Images folder
    QImage image;
};

// Every picture, in a fixed order. Needs a QGuiApplication.
std::vector<ProductPicture> CardAndAgendaPictures();

// Writes them as JPEG into folder (made when missing); throws std::runtime_error on any failure.
void WriteCardAndAgendaPictures(const QString& folder);

// The pictures of the calendar type step and of the wall-art size steps (the square poster and canvas
// pictures of the first step excepted), in a fixed order; and their writer, as above.
std::vector<ProductPicture> CalendarAndWallArtPictures();
void WriteCalendarAndWallArtPictures(const QString& folder);

} // namespace datagen
