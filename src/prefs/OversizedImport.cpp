/*
 * Checks a picture file in two steps, its size in bytes and then the dimensions in its header, and
 * shows a message box for the first limit exceeded. Neither step decodes the picture. False means
 * only that no excess was found, so the load that follows can still fail.
 */
#include "prefs/OversizedImport.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "asset/loader/ImageSize.h"
#include "gw/GWMessageBox.h"
#include "util/DataFile.h"
#include "util/FileError.h"

namespace {

// Headers lie at the start; a JPEG's may follow large metadata.
const size_t HEADER_BYTES = 1024 * 1024;
const char* const TITLE = "Image too large";

}  // namespace

bool RefuseOversizedImport(Application* application, const SString& path)
{
    FileError error;
    FILE* file = OpenDataFile(path, &error);
    if (file == nullptr) {
        return false;
    }
    // A file too large to be read is refused before any of it is.
    struct stat info;
    // A file of exactly the limit passes, and when fstat fails the header check still runs. The
    // message rounds down to whole megabytes.
    if (fstat(fileno(file), &info) == 0 && info.st_size > MAX_IMAGE_FILE_BYTES) {
        CloseDataFile(file);
        const long long megabytes = 1024 * 1024;
        GWMessageBox::Show(application, TITLE,
                           SString("This file holds ") + SString(static_cast<int>(info.st_size / megabytes)) +
                               " MB. Picture files of at most " +
                               SString(static_cast<int>(MAX_IMAGE_FILE_BYTES / megabytes)) + " MB can be used.",
                           GWMessageBox::OK_BUTTON, nullptr, nullptr);
        return true;
    }
    std::vector<unsigned char> head(HEADER_BYTES);
    // A short file fills only part of the buffer, so the count read goes to ReadImageSize as the
    // length.
    size_t read = fread(head.data(), 1, head.size(), file);
    CloseDataFile(file);
    int width = 0, height = 0;
    if (!ReadImageSize(head.data(), read, &width, &height) || IsImageSizeAllowed(width, height)) {
        return false;
    }
    GWMessageBox::Show(application, TITLE,
                       SString("This picture is ") + SString(width) + " by " + SString(height) +
                           " pixels. Pictures of at most " + SString(MAX_IMAGE_SIDE) +
                           " pixels a side and 32 million pixels in all can be used.",
                       GWMessageBox::OK_BUTTON, nullptr, nullptr);
    return true;
}
