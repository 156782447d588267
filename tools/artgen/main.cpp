// artgen: draws every image of the game into the data folder beside the executable.
//   artgen DATA_FOLDER [--scale N] [--only NAME] [--font-sample PNG]
#include "ArtCatalog.h"
#include "ArtWriter.h"
#include "FontArt.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen DATA_FOLDER [--scale N] [--only NAME] [--font-sample PNG]\n");
        return 2;
    }
    std::string dataFolder = argv[1];
    if (dataFolder.back() != '/') dataFolder += '/';
    int scale = 1;
    std::string only;
    std::string fontSample;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--scale") scale = std::atoi(argv[i + 1]);
        else if (option == "--only") only = argv[i + 1];
        else if (option == "--font-sample") fontSample = argv[i + 1];
    }
    if (scale < 1) scale = 1;

    TArtCatalog catalog;
    try {
        RegisterTestCardArt(catalog);
        RegisterFontArt(catalog);
        if (!fontSample.empty()) {
            WriteFontSamplePage(fontSample);
            return 0;
        }
        int written = 0;
        for (const TArtImage& image : catalog.Images()) {
            if (!only.empty() && image.Name != only) continue;
            if (WriteIfChanged(dataFolder + image.Folder + image.FileName(), RenderArtFile(image, scale))) ++written;
        }
        std::printf("artgen: %d of %zu images written\n", written, catalog.Images().size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
