// Writes the data folder that ships with the program into the folder named on the command line;
// with --product-pictures, the wizard's product pictures instead.
#include "data_folder.h"
#include "product_pictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    // The image writers are plugins and text needs the font engine; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool pictures = argc == 3 && QByteArray(argv[1]) == "--product-pictures";
    if (argc != 2 && !pictures) {
        std::fprintf(stderr, "usage: vendaro_datagen OUTPUT_FOLDER\n       vendaro_datagen --product-pictures FOLDER\n");
        return 2;
    }
    try {
        if (pictures) datagen::WriteProductPictures(QString::fromLocal8Bit(argv[2]));
        else datagen::WriteDataFolder(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vendaro_datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
