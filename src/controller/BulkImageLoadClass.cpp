/*
 * Loads the main image folder in steps. Start lists its JPEG files, then its PNG files, and
 * rewinds the cursor. Each LoadNext call loads the next ImagesPerFrame files, passing whether each
 * is a JPEG. Done stays false until Start has run.
 */
#include "BulkImageLoadClass.h"

#include "ImageLoading.h"
#include "platform/Files.h"

TBulkImageLoad::TBulkImageLoad(TImageLoader& loader) : loader_(loader) {}

void TBulkImageLoad::Start()
{
    files_.clear();
    next_ = 0;
    const std::string folder = loader_.FolderOf(igMain);
    for (std::string& name : ListFolderFiles(folder, ".jpg")) files_.push_back({std::move(name), true});
    for (std::string& name : ListFolderFiles(folder, ".png")) files_.push_back({std::move(name), false});
    started_ = true;
}

void TBulkImageLoad::LoadNext()
{
    for (int loaded = 0; loaded < ImagesPerFrame && next_ < files_.size(); ++loaded) {
        // Advanced first: a file that fails to load is reported once, not retried every frame.
        const File& file = files_[next_++];
        loader_.LoadImage(igMain, file.Name, 0, false, file.AsJpeg);
    }
}
