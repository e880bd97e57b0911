/*
 * Checks the loading and caching of pictures, sprite sheets and sounds. Tests build file contents
 * in memory, write them with put into the fixture's folder and ask assets() or audio() for them by
 * name. Since loaded pictures are cached under their names, a test that rewrites a file must
 * forget the name before asking again. The cache tests count bytes and hold textures by weak
 * pointer, so that looking at one does not keep it in use.
 */
#include <cstdlib>

#include <SDL_image.h>

#include "platform/engine/Audio.h"
#include "platform/engine/Sprite.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/platform/engine/Pictures.h"

namespace ink::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Builds a version 3 PVR file of one pixel. The last number of the header, 3, is the length of the
// metadata "abc", which a reader has to skip to reach the pixel.
std::string pvr3(const std::string& format, std::size_t flags, const std::string& pixel) {
    return "PVR\3" + littleEndian({flags}) + format + littleEndian({0, 0, 1, 1, 1, 1, 1, 1, 3}) + "abc" + pixel;
}

class AssetsTest : public EngineTest {
protected:
    void put(const std::string& path, const std::string& bytes) { writeFile(files.path() / path, bytes); }

    TexturePtr decode(const std::string& bytes) {
        put("picture", bytes);
        // The same name serves for each picture, so without this an earlier one could answer for
        // the new bytes.
        assets().forget("picture");
        return assets().findTexture("picture");
    }

    // Takes a picture of the screen covered in red and returns the file's bytes. It also leaves
    // red.png in the folder and one more red layer in the running scene.
    std::string redPng() {
        runningScene().add<ColorLayer>(Color::RED);
        stage.saveScreenshot(files.path() / "red.png");
        return readFile(files.path() / "red.png").value();
    }
};

TEST_F(AssetsTest, ReadsEveryPictureFormat) {
    // Packed pixels are little endian and each channel is widened to eight bits: the bytes 34 12
    // make 0x1234, which becomes 11, 22, 33, 44. The flag 2 marks colours already multiplied by
    // alpha, which are divided out again: with an alpha of 0x33, or 51, a red of 51 becomes 255
    // and a green of 17 becomes 85.
    const std::pair<std::string, Color> cases[] = {
        {redPng(), Color::RED},
        {ccz(pvr2(1, 1, 0x12, "\1\2\3\4")), {1, 2, 3, 4}},
        {ccz(pvr2(1, 1, 0x1A, "\1\2\3\4")), {3, 2, 1, 4}},
        {ccz(pvr2(1, 1, 0x10, "\x34\x12")), {0x11, 0x22, 0x33, 0x44}},
        {ccz(pvr2(1, 1, 0x11, "\x3F\0"s)), Color::BLUE},
        {ccz(pvr3("rgb\0\5\6\5\0"s, 0, "\0\xF8"s)), Color::RED},
        {ccz(pvr3("rgba\10\10\10\10", 2, "\x33\x11\0\x33"s)), {255, 85, 0, 0x33}},
    };
    for (const auto& [bytes, color] : cases) {
        const TexturePtr texture = decode(bytes);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->pixel(0, 0), color);
    }

    // The file exists because redPng ran while the table above was built.
    SDL_Surface* red = IMG_Load((files.path() / "red.png").c_str());
    IMG_SaveJPG(red, (files.path() / "red.jpg").c_str(), 90);
    SDL_FreeSurface(red);
    const TexturePtr jpeg = assets().texture("red.jpg");
    ASSERT_TRUE(jpeg);
    // JPEG loses detail, so the colour is compared loosely.
    EXPECT_THAT(jpeg->pixel(5, 5), LooksLike(Color::RED));
    EXPECT_EQ(jpeg->size(), SCREEN);
}

TEST_F(AssetsTest, AJpegsPixelsAreWidenedInTheirOrder) {
    // Of every size, small ones read at once and big ones on the loader thread, with rows of any length.
    for (const auto& [width, height] : {std::pair(3, 2), std::pair(61, 17), std::pair(1001, 700)}) {
        SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Rows are stepped by pitch, not by three times the width: SDL pads them, and a
                // row of 3 pixels, 9 bytes, takes 12.
                Uint8* pixel = static_cast<Uint8*>(drawn->pixels) + y * drawn->pitch + 3 * x;
                pixel[0] = static_cast<Uint8>(x * 7), pixel[1] = static_cast<Uint8>(y * 13), pixel[2] = 200;
            }
        }
        const std::string file = (files.path() / "drawn.jpg").string();
        IMG_SaveJPG(drawn, file.c_str(), 95);
        SDL_FreeSurface(drawn);
        SDL_Surface* read = IMG_Load(file.c_str());
        // The expected pixels come from the same JPEG read by SDL, not from what was drawn, so the
        // loss in compression is on both sides and the comparison can be exact.
        SDL_Surface* expected = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(read);

        // The file is written anew in each round under one name, so the last round's texture has
        // to go first.
        assets().forget("drawn.jpg");
        const TexturePtr jpeg = assets().texture("drawn.jpg");
        ASSERT_TRUE(jpeg);
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Uint8* pixel = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch + 4 * x;
                wrong += jpeg->pixel(x, y) != Color{pixel[0], pixel[1], pixel[2], pixel[3]} ? 1 : 0;
            }
        }
        SDL_FreeSurface(expected);
        EXPECT_EQ(wrong, 0) << width << " by " << height;
        EXPECT_TRUE(jpeg->opaque());
    }
}

TEST_F(AssetsTest, ABigPictureIsDecodedApartAndADamagedOneStaysTransparent) {
    // A screenshot is as big as the screen's backgrounds, which are decoded on the loader thread.
    std::string png = redPng();
    const TexturePtr whole = decode(png);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), SCREEN);
    EXPECT_EQ(whole->pixel(100, 100), Color::RED);
    EXPECT_TRUE(whole->decoded());

    // The chunks hold together, but the compressed pixels are noise.
    const std::size_t pixelsAt = png.find("IDAT") + 4;
    // The first two bytes, the zlib header, are kept, and the 198 after them are overwritten. The
    // size is still readable from the PNG's own header, so a texture is made, but its pixels come
    // out transparent.
    for (std::size_t at = pixelsAt + 2; at < pixelsAt + 200; ++at) png[at] = static_cast<char>(at * 131);
    const TexturePtr damaged = decode(png);
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->size(), SCREEN);
    EXPECT_EQ(damaged->pixel(100, 100), (Color{0, 0, 0, 0}));
}

TEST_F(AssetsTest, RefusesBrokenPictures) {
    const std::string pvr = pvr3("rgba\10\10\10\10", 0, "\1\2\3\4");
    for (std::size_t length = 0; length < pvr.size(); ++length) {
        // Cuts the picture before it is packed, so the packing is whole and the PVR inside is
        // short. The next line cuts the packed file by the same share.
        EXPECT_FALSE(decode(ccz(pvr.substr(0, length)))) << length;
        EXPECT_FALSE(decode(ccz(pvr).substr(0, ccz(pvr).size() * length / pvr.size()))) << length;
    }
    // A cut PNG once kept its reader going round for good.
    const std::string png = redPng();
    for (std::size_t length = 0; length < png.size(); ++length) EXPECT_FALSE(decode(png.substr(0, length))) << length;
    std::string huge = png;
    // Bytes 16 to 23 of a PNG hold its width and height, big endian; both become 65536. At four
    // bytes a pixel that is 16 GiB.
    huge.replace(16, 8, std::string("\0\1\0\0\0\1\0\0", 8));
    // The header chunk's checksum covers its type and 13 bytes of data, 17 in all from byte 12. It
    // is renewed at bytes 29 to 32 so that the size, not a wrong checksum, is what gets the
    // picture refused.
    const auto headerSum = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17));
    for (int shift = 24; shift >= 0; shift -= 8) huge[29 + (24 - shift) / 8] = static_cast<char>(headerSum >> shift);
    // The last entry overwrites the unpacked length in the CCZ header, which then claims almost 4
    // GiB for a few bytes.
    for (const std::string& bytes :
         {"<html>404</html>"s, huge, "\xFF\xD8\xFF\xE0 no more"s, ccz(pvr2(1, 1, 0x19, "abcd")),
          ccz(pvr2(0x10000, 0x10000, 0x12, "abcd")), ccz(pvr).replace(12, 4, "\xFF\xFF\xFF\xFF")}) {
        EXPECT_FALSE(decode(bytes));
    }
}

TEST_F(AssetsTest, AMissingPictureIsReportedAndFoundOnceItHasArrived) {
    // Connected before the sprite is made, because the sprite asks for its picture, and the report
    // goes out, while it is constructed.
    assets().missing.connect(runningScene(), [&](const std::string& path) { events.push_back(path); });
    auto& sprite = runningScene().add<Sprite>("UI/late.png");
    sprite.setPlaceholderSize({2, 2});
    EXPECT_EQ(sprite.picturePath(), "UI/late.png");

    put("UI/late.png", squares({"RG"}));
    EXPECT_TRUE(sprite.setPicture("UI/late.png"));
    // Two squares of 20 pixels at two pixels a unit; the picture's own size replaces the
    // placeholder's.
    EXPECT_EQ(sprite.size(), Size(20, 10));
    EXPECT_THAT(events, ElementsAre("UI/late.png"));
}

TEST_F(AssetsTest, FoldersAreSearchedInOrderAndNeverLeft) {
    for (const char* path : {"cache/both", "package/both", "package/shipped", "secret"}) put(path, "");
    assets().setSearchFolders({files.path() / "cache", files.path() / "package"});
    EXPECT_EQ(assets().resolve("both"), files.path() / "cache/both");
    EXPECT_EQ(assets().resolve("shipped"), files.path() / "package/shipped");
    // The file does exist beside the search folders, so it is refused for leaving them and not for
    // being absent.
    EXPECT_FALSE(assets().resolve("../secret"));
}

TEST_F(AssetsTest, FramesAreInNumericOrderAndBrokenListsAreRefused) {
    const auto sheetOf = [&](const std::string& list) {
        put("run.plist", list);
        // Forgetting the sheet's picture makes findSheet read the new list rather than answer with
        // the sheet already loaded.
        assets().forget("run.pvr.ccz");
        return assets().findSheet("run");
    };
    put("run.pvr.ccz", squares({"R"}));
    const std::string whole = "{{0,0},{20,20}}";
    const SheetPtr sheet = sheetOf(frameList(frameEntry("1040084_10.png", whole) + frameEntry("1040084_9.png", whole)));
    ASSERT_TRUE(sheet);
    // Sorted as text, 10 would come before 9.
    EXPECT_THAT(sheet->names, ElementsAre("1040084_9.png", "1040084_10.png"));
    // Each place takes the smallest number left in exchange for what stood there, so names of one number may change
    // their order.
    const SheetPtr ties =
        sheetOf(frameList(frameEntry("b_1.png", whole) + frameEntry("a_1.png", whole) + frameEntry("c_0.png", whole)));
    ASSERT_TRUE(ties);
    // The list starts as b_1, a_1, c_0. The first place takes c_0 and b_1 moves to where that
    // stood; a_1 then stays, as b_1 is no smaller.
    EXPECT_THAT(ties->names, ElementsAre("c_0.png", "a_1.png", "b_1.png"));

    // In order: a text that breaks off, a list with no frames, a name without an entry, a frame
    // reaching one pixel past the picture's 20, and a size lacking its height.
    for (const std::string& list :
         {"<plist><dict>"s, "<plist><dict/></plist>"s, frameList("<key>a</key>"),
          frameList(frameEntry("a", "{{1,0},{20,20}}")), frameList(frameEntry("a", "{{0,0},{20}}"))}) {
        EXPECT_FALSE(sheetOf(list)) << list;
    }
}

TEST_F(AssetsTest, EvictionDropsTheOldestOfWhatNothingShows) {
    // One square of 20 by 20 pixels at four bytes each, 1600 bytes.
    constexpr std::size_t EACH = std::size_t{20} * 20 * 4;
    for (const char* path : {"old", "recent", "run.pvr.ccz"}) put(path, squares({"R"}));
    put("run.plist", frameList(frameEntry("1", "{{0,0},{20,20}}")));
    auto& sprite = runningScene().add<Sprite>(assets().sheet("run")->frames.at(0));
    const std::weak_ptr recent = assets().texture("recent");
    const std::weak_ptr old = assets().texture("old");
    // Asking again makes this one the more recent, although it was loaded first.
    assets().texture("recent");

    // The argument is how much of what nothing shows may stay. That is two pictures here, so the
    // older goes; the sheet's picture is in use and does not count against it.
    assets().evictUnused(EACH);
    EXPECT_TRUE(old.expired());
    EXPECT_FALSE(recent.expired());
    EXPECT_EQ(assets().cachedBytes(), 2 * EACH);

    sprite.setFrame({});
    assets().evictUnused();
    EXPECT_EQ(assets().cachedBytes(), 0u);
}

TEST_F(AssetsTest, TheCacheStaysWithinItsRoomWithWhatIsShownFirstAndWhatIsOftenAskedForNext) {
    constexpr std::size_t EACH = std::size_t{20} * 20 * 4;
    for (const char* path : {"shown", "often", "recent", "next"}) put(path, squares({"R"}));
    const std::size_t room = assets().room();
    // Room for three pictures while four are asked for. One is shown and one was asked for twice,
    // so the picture asked for once gives way to the newcomer.
    assets().setRoom(3 * EACH);
    runningScene().add<Sprite>("shown");
    const std::weak_ptr often = assets().texture("often");
    assets().texture("often");
    const std::weak_ptr recent = assets().texture("recent");
    const std::weak_ptr next = assets().texture("next");
    EXPECT_TRUE(recent.expired()) << "asked for once, and room for one more";
    EXPECT_FALSE(often.expired());
    EXPECT_EQ(assets().cachedBytes(), 3 * EACH);

    stage.screenshot();
    EXPECT_TRUE(next.expired()) << "the copy that drawing made takes its room before it is made";
    // Now the shown picture, its drawing copy and the one asked for twice.
    EXPECT_EQ(assets().cachedBytes(), 3 * EACH);
    stage.step();
    EXPECT_TRUE(next.expired()) << "the copy that drawing made takes its room";
    EXPECT_EQ(assets().cachedBytes(), 3 * EACH);

    runningScene().add<Sprite>("next");
    runningScene().add<Sprite>("recent");
    EXPECT_TRUE(often.expired());
    // Three shown pictures and the first one's copy; the two new sprites have not been drawn, so
    // they have no copies yet.
    EXPECT_EQ(assets().cachedBytes(), 4 * EACH) << "what is shown stays beyond the room";
    assets().setRoom(room);
}

TEST_F(AssetsTest, TheSoftwareRenderersCopiesCountAndGoWithTheLastNodeThatShowsThem) {
    constexpr std::size_t EACH = std::size_t{20} * 20 * 4;
    put("shown", squares({"R"}));
    auto& sprite = runningScene().add<Sprite>("shown");
    EXPECT_EQ(assets().cachedBytes(), EACH) << "not drawn yet";
    stage.screenshot();
    EXPECT_EQ(assets().cachedBytes(), 2 * EACH);
    sprite.setGrey(true);
    stage.screenshot();
    // The grey copy is kept beside the plain one, so the picture counts three times.
    EXPECT_EQ(assets().cachedBytes(), 3 * EACH);

    sprite.removeFromParent();
    stage.step();
    // The copies go with the sprite, but the texture itself stays cached for the next request.
    EXPECT_EQ(assets().cachedBytes(), EACH);
    runningScene().add<Sprite>("shown");
    stage.screenshot();
    EXPECT_EQ(assets().cachedBytes(), 2 * EACH) << "made again";
}

class AudioTest : public AssetsTest {
protected:
    AudioTest() {
        // Silent MPEG-1 layer III frames: 128 kbit/s at 44.1 kHz, mono.
        std::string mp3;
        // Such a frame takes 144 * 128000 / 44100 bytes, rounded down to 417: four of header and
        // 413 of zeros. Another length would put the next header where a decoder does not look for
        // it.
        for (int frame = 0; frame < 20; ++frame) mp3 += "\xFF\xFB\x90\xC0" + std::string(413, '\0');
        put("tune.mp3", mp3);
        put("broken.mp3", "<html>404</html>");
    }
};

TEST_F(AudioTest, PlaysMp3AndRefusesWhatIsBroken) {
    // SDL reads the variable when audio is opened, so it has to be set before open. The dummy
    // driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().open());
    EXPECT_TRUE(audio().playEffect("tune.mp3", true));
    EXPECT_FALSE(audio().playEffect("broken.mp3"));
    EXPECT_TRUE(audio().playMusic("tune.mp3"));
    EXPECT_FALSE(audio().playMusic("broken.mp3"));
    // The failed request leaves no music named, not even the tune that was playing.
    EXPECT_EQ(audio().music(), "");
}

TEST_F(AudioTest, PlaysSilentlyWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(audio().open());
    audio().setMusicVolume(7);
    // A volume above the range is held to 1, and can be set with no device open.
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_TRUE(audio().playMusic("tune.mp3"));
    EXPECT_TRUE(audio().playEffect("tune.mp3"));
    // Even without a device a sound whose file is missing is reported as failed.
    EXPECT_FALSE(audio().playEffect("absent.mp3"));
}

}  // namespace
}  // namespace ink::test
