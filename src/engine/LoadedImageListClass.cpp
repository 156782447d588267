/*
 * Keeps one list of image names per group and, on FreeGroup, frees each recorded name from the
 * given image list and empties the group; every method here ignores group numbers outside the
 * range.
 */
#include "LoadedImageListClass.h"

#include "OmegaImageList.h"

namespace {
bool validGroup(int group)
{
    return group >= 0 && group < TLoadedImageList::GroupCount;
}
}  // namespace

void TLoadedImageList::AddName(int group, const std::string& name)
{
    if (validGroup(group)) names_[static_cast<std::size_t>(group)].push_back(name);
}

const std::vector<std::string>& TLoadedImageList::Names(int group) const
{
    // A shared empty vector lets an invalid group still return a reference.
    static const std::vector<std::string> kNone;
    return validGroup(group) ? names_[static_cast<std::size_t>(group)] : kNone;
}

void TLoadedImageList::FreeGroup(int group, TOmegaImageList& images)
{
    if (!validGroup(group)) return;
    auto& names = names_[static_cast<std::size_t>(group)];
    for (const std::string& name : names) images.Free(name);
    names.clear();
}
