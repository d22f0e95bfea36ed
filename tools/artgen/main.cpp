// Draws every image of the game into <output folder>/<member name> and writes
// the member list the packer reads: "<member name>\t<absolute path>" per line.

#include "Canvas.h"
#include "MemberTable.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <list file>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = std::filesystem::absolute(argv[1]);
    const std::vector<ImageMember> members = AllImageMembers();

    // Members are independent, so they are drawn in parallel; the list keeps
    // the table's order, so the output does not depend on the scheduling.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (size_t i = next++; i < members.size(); i = next++) {
            const ImageMember& m = members[i];
            Canvas canvas(m.width, m.height);
            m.paint(canvas.Context(), m.width, m.height);
            if (cairo_status(canvas.Context()) != CAIRO_STATUS_SUCCESS ||
                !canvas.WritePng((root / m.name).string())) {
                std::fprintf(stderr, "artgen: cannot make %s\n", m.name.c_str());
                failed = true;
            }
        }
    };
    unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread& t : pool)
        t.join();
    if (failed)
        return 1;

    const std::string listPath = argv[2];
    const std::string tmpPath = listPath + ".tmp";
    {
        std::ofstream list(tmpPath, std::ios::binary | std::ios::trunc);
        for (const ImageMember& m : members)
            list << m.name << '\t' << (root / m.name).string() << '\n';
        list.close();
        if (!list) {
            std::fprintf(stderr, "artgen: cannot write %s\n", tmpPath.c_str());
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmpPath, listPath, ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot write %s\n", listPath.c_str());
        return 1;
    }
    return 0;
}
