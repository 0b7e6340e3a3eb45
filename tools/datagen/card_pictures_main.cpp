// Writes the product pictures of the wizard's card, agenda, calendar and wall-art steps into the folder named on the
// command line (resources/Images, where they ship from).
#include "card_pictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vendaro_card_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        datagen::WriteCardAndAgendaPictures(QString::fromLocal8Bit(argv[1]));
        datagen::WriteCalendarAndWallArtPictures(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vendaro_card_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
