// artgen: draws the game's images into the data folder beside the executable.
//   artgen DATA_FOLDER [--scale N] [--only NAME] [--missing]
//   artgen --sheets FOLDER [--scale N]      review sheets of every image, in colour and grey,
//                                           a page of sample texts in every font and the
//                                           widget gallery
//   artgen --check                          whether every image the table lists as drawn
//                                           has a painter, and how many are not drawn yet
// The build makes one artgen per feature (ARTGEN_FEATURES names its registration), so that
// changing one feature's art redraws only that feature's images; the whole-set artgen
// (ARTGEN_WHOLE_SET) draws everything, checks the set against the image table and writes the
// review sheets.
#include "ArtCatalog.h"
#include "ArtWriter.h"
#include "ContactSheet.h"
#ifdef ARTGEN_WHOLE_SET
#include "FontArt.h"
#include "WidgetGallery.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#ifndef ARTGEN_FEATURES
#error "ARTGEN_FEATURES must list the registration functions of the features to draw"
#endif

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen DATA_FOLDER [--scale N] [--only NAME] [--missing]\n"
                             "       artgen --sheets FOLDER [--scale N]\n"
                             "       artgen --check\n");
        return 2;
    }
    std::string folder = argv[1];
    const bool checkOnly = folder == "--check";
    bool sheets = false;
    int firstOption = 2;
    if (folder == "--sheets" && argc >= 3) {
        sheets = true;
        folder = argv[2];
        firstOption = 3;
    }
    if (folder.back() != '/') folder += '/';
    int scale = 1;
    std::string only;
    bool missingOnly = false;
    for (int i = firstOption; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--missing") missingOnly = true;
        else if (option == "--scale" && i + 1 < argc) scale = std::atoi(argv[++i]);
        else if (option == "--only" && i + 1 < argc) only = argv[++i];
    }
    if (scale < 1) scale = 1;

    TArtCatalog catalog;
    try {
        void (*const registrations[])(TArtCatalog&) = {ARTGEN_FEATURES};
        for (auto registerFeature : registrations) registerFeature(catalog);
#ifdef ARTGEN_WHOLE_SET
        catalog.CheckEveryDrawnImageIsPainted();
#endif
        if (checkOnly) {
            std::printf("artgen: %zu images painted; %d of the %zu images of the image table not drawn yet\n",
                        catalog.Images().size(), NotDrawnYetCount(), ImageTableRows().size());
            return 0;
        }
        if (sheets) {
            int pages = WriteContactSheets(catalog, folder, scale);
#ifdef ARTGEN_WHOLE_SET
            WriteFontSamplePage(folder + "FontSample.png");
            WriteWidgetGalleryPage(catalog, folder + "WidgetGallery.png");
            pages += 2;
#endif
            std::printf("artgen: %d review sheets written to %s\n", pages, folder.c_str());
            return 0;
        }
        int written = 0;
        for (const TArtImage& image : catalog.Images()) {
            if (!only.empty() && image.Name != only) continue;
            const std::string path = folder + image.Folder + image.FileName();
            if (missingOnly && std::filesystem::exists(path)) continue;
            if (WriteIfChanged(path, RenderArtFile(image, scale))) ++written;
        }
        if (!missingOnly || written > 0)
            std::printf("artgen: %d of %zu images written\n", written, catalog.Images().size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
