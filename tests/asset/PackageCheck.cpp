// Opens a package the way the game does and lists the sizes of the named
// members: package-check <package> [member...]. A package that is missing or
// fails its check never returns from the PackageFile constructor.
#include <cstdio>

#include "asset/AssetIO.h"
#include "asset/PackageFile.h"
#include "util/RefPtr.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: package-check <package> [member...]\n");
        return 2;
    }
    RefPtr<PackageFile> package;
    package.Own(new PackageFile(argv[1]));
    for (int i = 2; i < argc; ++i) {
        RefPtr<AssetIO> stream;
        stream.Own(package->GetAssetIO(argv[i]));
        if (!stream) {
            printf("%s: missing\n", argv[i]);
            continue;
        }
        stream->Seek(0, AssetIO::FROM_END);
        printf("%s: %d\n", argv[i], stream->Tell());
    }
    printf("verified\n");
    return 0;
}
