// Writes the data folder that ships with the program into the folder named on the command line.
#include "data_folder.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the image writers are plugins
    if (argc != 2) {
        std::fprintf(stderr, "usage: vendaro_datagen OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        datagen::WriteDataFolder(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vendaro_datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
