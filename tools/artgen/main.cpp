// Draws every image of the game into <output folder>/<member name> and writes
// the member list the packer reads: "<member name>\t<absolute path>" per line.
// The generator's own checks (tile seams, piece coverage, lightness and
// colour-blind separation) stop it with an error when a figure fails;
// --verbose prints every figure:
//   glorp_artgen [--verbose] <output folder> <list file>

#include "ArtChecks.h"
#include "Canvas.h"
#include "MemberTable.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const std::string kImages = "Themes/default/Images/";

// The play-field backgrounds and the journey's scenes, drawn behind pieces.
bool IsBackdrop(const std::string& member) {
    const bool background = member.rfind("Images/backgrounds/", 0) == 0 && member.find("_512.png") != std::string::npos;
    const bool scene = member.rfind("Images/journey/bg", 0) == 0;
    return background || scene;
}

}  // namespace

int main(int argc, char** argv) {
    const bool verbose = argc == 4 && std::strcmp(argv[1], "--verbose") == 0;
    if (argc != 3 && !verbose) {
        std::fprintf(stderr, "usage: %s [--verbose] <output folder> <list file>\n", argv[0]);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const std::filesystem::path root = std::filesystem::absolute(argv[argc - 2]);
    const std::string listPath = argv[argc - 1];
    const std::vector<ImageMember> members = AllImageMembers();
    std::map<std::string, const checks::TileRule*> tiles;
    for (const checks::TileRule& rule : checks::TileRules())
        tiles[kImages + rule.member] = &rule;

    // Members are independent, so they are drawn in parallel; the list keeps
    // the table's order, so the output does not depend on the scheduling.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex seamLock;  // guards the measurements
    std::map<std::string, checks::Seam> seams;
    std::map<std::string, checks::Backdrop> backdrops;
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
            if (IsBackdrop(m.name)) {
                const checks::Backdrop backdrop = checks::MeasureBackdrop(canvas.Surface());
                std::lock_guard<std::mutex> hold(seamLock);
                backdrops[m.name] = backdrop;
            }
            if (tiles.count(m.name)) {
                const checks::Seam seam = checks::MeasureSeam(canvas.Surface());
                std::lock_guard<std::mutex> hold(seamLock);
                seams[m.name] = seam;
            }
        }
    };
    unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work);
    std::vector<std::string> report, failures;
    checks::CheckPieces(report, failures);
    for (std::thread& t : pool)
        t.join();
    if (failed)
        return 1;
    for (const auto& tile : tiles) {
        const auto seam = seams.find(tile.first);
        if (seam == seams.end())
            failures.push_back(tile.first + " is checked for seams but never drawn");
        else
            checks::CheckSeam(*tile.second, seam->second, report, failures);
    }
    for (const auto& backdrop : backdrops)
        checks::CheckBackdrop(backdrop.first, backdrop.second, report, failures);
    if (verbose) {
        for (const std::string& line : report)
            std::printf("%s\n", line.c_str());
    }
    for (const std::string& failure : failures)
        std::fprintf(stderr, "artgen: %s\n", failure.c_str());
    if (!failures.empty())
        return 1;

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
    if (verbose) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("artgen: %zu images in %.2f s\n", members.size(), seconds);
    }
    return 0;
}
