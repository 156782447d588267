// The bulk load of the main image folder behind the splash screen, a few images per frame,
// so the bar moves image by image and the splash keeps animating. Loading inside frames
// that are themselves run from the loader would nest frames without bound.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class TImageLoader;

class TBulkImageLoad {
public:
    explicit TBulkImageLoad(TImageLoader& loader);

    int ImagesPerFrame = 4;

    // Lists the main folder: its JPEG files, then its PNG files.
    void Start();
    // The next few images, once per frame; each raises the loader's OnMainImageLoaded.
    void LoadNext();
    bool Started() const { return started_; }
    bool Done() const { return started_ && next_ >= files_.size(); }
    int Remaining() const { return static_cast<int>(files_.size() - next_); }

private:
    struct File {
        std::string Name;
        bool AsJpeg = false;
    };
    TImageLoader& loader_;
    std::vector<File> files_;
    std::size_t next_ = 0;
    bool started_ = false;
};
