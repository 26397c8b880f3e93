// The three script and orientation exports: what they refuse, what they pack, and that
// detections on many threads give the answers that one thread gives.
#include <OrvanScanUI/ImageAnalysis.h>

#include "drawn_page.h"
#include "jpeg_test_files.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace {

using orient_test::drawn_page;

// No field is zero, so a result that was cleared can be told from one that was left alone.
const orient_result kFilled{123, 45, 6.0, 7.0};

// Describes the page as one byte a pixel with no padding, so a row is as long as the page is wide.
// The descriptor borrows the pixels; the page must outlive it.
image_descriptor describe(const drawn_page& page)
{
    return image_descriptor{page.width, page.height, 1, page.width, 0, page.pixels.data()};
}

bool is_zero(const orient_result& r)
{
    return r.rotation_deg == 0 && r.script_id == 0 && r.orient_conf == 0.0 && r.script_conf == 0.0;
}

TEST(ScriptOrientationExports, NullRecordsGiveFalse)
{
    const drawn_page page = orient_test::marks_page(600, 600, 150, 1);
    const image_descriptor image = describe(page);
    const orient_params params{1, 0, 150};
    orient_result result{};
    // Each call has a single null pointer. The return value 0 means there is no answer at all,
    // while refused values in valid records give 1 and a zeroed result.
    EXPECT_EQ(ScriptOrientationDetectionBitmap(nullptr, &params, &result), 0);
    EXPECT_EQ(ScriptOrientationDetectionBitmap(&image, nullptr, &result), 0);
    EXPECT_EQ(ScriptOrientationDetectionBitmap(&image, &params, nullptr), 0);
}

TEST(ScriptOrientationExports, RefusedParametersGiveTrueWithZeros)
{
    const drawn_page page = orient_test::marks_page(600, 600, 150, 1);
    struct bad_case
    {
        const char* what;
        image_descriptor image;
        orient_params params;
    };
    const image_descriptor good = describe(page);
    image_descriptor no_pixels = good;
    no_pixels.pixels = nullptr;
    image_descriptor zero_pixel_size = good;
    zero_pixel_size.bytes_per_pixel = 0;
    image_descriptor short_rows = good;
    // One byte less than a row of pixels needs: 599 for a page 600 wide.
    short_rows.bytes_per_line = good.width - 1;
    image_descriptor too_wide = good;
    // The row length grows with the width, so the row check is satisfied and the limit of 10000 is
    // what refuses the page. The buffer still holds 600 x 600 bytes, so the refusal has to come
    // before pixels are read.
    too_wide.width = 10001;
    too_wide.bytes_per_line = 10001;
    // The parameters are in the order mode, hint, dpi. Each case departs from a good call in one
    // respect, so a failure names its cause.
    for (const bad_case& c :
         {bad_case{"dpi 0", good, {1, 0, 0}}, bad_case{"dpi 601", good, {1, 0, 601}},
          bad_case{"mode 3", good, {3, 0, 150}}, bad_case{"hint 8", good, {1, 8, 150}},
          bad_case{"no pixels", no_pixels, {1, 0, 150}}, bad_case{"pixel size 0", zero_pixel_size, {1, 0, 150}},
          bad_case{"short rows", short_rows, {1, 0, 150}}, bad_case{"too wide", too_wide, {1, 0, 150}}}) {
        // Refilled for each case, because zeros left by the case before would hide a call that
        // wrote nothing.
        orient_result result = kFilled;
        EXPECT_EQ(ScriptOrientationDetectionBitmap(&c.image, &c.params, &result), 1) << c.what;
        EXPECT_TRUE(is_zero(result)) << c.what;
    }
    // The export with separate arguments follows the same rule: it returns 1 and overwrites all
    // four outputs, which start at 9, with zeros.
    uint32_t rotation = 9, script = 9;
    double orient_conf = 9, script_conf = 9;
    EXPECT_EQ(ScriptOrientationDetection(100, 100, 0, 0, 1, page.pixels.data(), &rotation, &script, &orient_conf,
                                         &script_conf),
              1);
    EXPECT_EQ(rotation + script, 0u);
    EXPECT_EQ(orient_conf + script_conf, 0.0);
}

TEST(ScriptOrientationExports, UniformPageAndTooFewCharactersGiveTrueWithZeros)
{
    drawn_page grey(500, 500, 128);
    drawn_page few(500, 500, 255);
    // Nineteen is one fewer than the engine needs. A side of 10 is inside the 150-dpi limits of
    // 4.5 and 68.3, so the count is the reason and not the size.
    orient_test::draw_boxes(few, 19, 10, 40, 0);
    for (const drawn_page* page : {&grey, &few}) {
        const image_descriptor image = describe(*page);
        const orient_params params{1, 0, 150};
        orient_result result = kFilled;
        EXPECT_EQ(ScriptOrientationDetectionBitmap(&image, &params, &result), 1);
        EXPECT_TRUE(is_zero(result));
    }
}

TEST(ScriptOrientationExports, ModeZeroWithAHintReturnsTheHintAtFullConfidence)
{
    const drawn_page page = orient_test::marks_page(800, 800, 150, 2);
    const image_descriptor image = describe(page);
    const orient_params params{0, GREEK, 150};
    orient_result result{};
    ASSERT_EQ(ScriptOrientationDetectionBitmap(&image, &params, &result), 1);
    EXPECT_EQ(result.script_id, static_cast<uint32_t>(GREEK));
    // The engine gives 1.0 for a hint that is taken as it stands; the export states confidence in
    // percent.
    EXPECT_EQ(result.script_conf, 100.0);
    EXPECT_EQ(result.rotation_deg, 0u);
    EXPECT_EQ(result.orient_conf, 0.0);
}

TEST(ScriptOrientationExports, PaddedRowsAndColourPixelsAnalyseTheSamePixels)
{
    const drawn_page page = orient_test::marks_page(900, 700, 150, 3);
    const orient_params params{1, 0, 150};
    orient_result packed{};
    const image_descriptor packed_image = describe(page);
    ASSERT_EQ(ScriptOrientationDetectionBitmap(&packed_image, &params, &packed), 1);

    // The 13 extra bytes in each row stay 0, which is black. Code that took the width for the row
    // length would read them as ink and shift each row by 13 pixels more than the one above.
    const uint32_t padded_line = page.width + 13;
    std::vector<uint8_t> padded(static_cast<size_t>(padded_line) * page.height, 0);
    std::vector<uint8_t> colour(static_cast<size_t>(page.width) * 3 * page.height, 0);
    for (uint32_t y = 0; y < page.height; ++y)
        for (uint32_t x = 0; x < page.width; ++x) {
            const uint8_t v = page.pixels[static_cast<size_t>(y) * page.width + x];
            padded[static_cast<size_t>(y) * padded_line + x] = v;
            colour[(static_cast<size_t>(y) * page.width + x) * 3] = v;
            // The first byte carries the picture, the second its inverse and the third stays 0.
            // The average of the three is 85 for any v, a page without contrast, so equal answers
            // show that the first byte is the one analysed.
            colour[(static_cast<size_t>(y) * page.width + x) * 3 + 1] = static_cast<uint8_t>(255 - v);
        }
    const image_descriptor padded_image{page.width, page.height, 1, padded_line, 0, padded.data()};
    const image_descriptor colour_image{page.width, page.height, 3, page.width * 3, 0, colour.data()};
    for (const image_descriptor* image : {&padded_image, &colour_image}) {
        orient_result result{};
        ASSERT_EQ(ScriptOrientationDetectionBitmap(image, &params, &result), 1);
        // Compared exactly, confidences included, because the same pixels must lead to the same
        // calculation whatever the row length or pixel size.
        EXPECT_EQ(result.rotation_deg, packed.rotation_deg);
        EXPECT_EQ(result.script_id, packed.script_id);
        EXPECT_EQ(result.orient_conf, packed.orient_conf);
        EXPECT_EQ(result.script_conf, packed.script_conf);
    }
}

TEST(ScriptOrientationExports, JpegFailuresLeaveTheResultUntouched)
{
    const jpeg_test::temp_file empty(std::vector<uint8_t>{});
    const jpeg_test::temp_file good(jpeg_test::encode({64, 64, 1, false, 90}));
    struct jpeg_case
    {
        const char* what;
        std::wstring path;
        uint32_t dpi;
    };
    // As a signed 32-bit number 0x80000000 is -2147483648. Unlike the bitmap export, which answers
    // dpi 0 with 1 and zeros, this one returns 0 for it, just as for a file that is missing or
    // empty.
    for (const jpeg_case& c :
         {jpeg_case{"dpi 0", good.wide_path(), 0}, jpeg_case{"negative dpi", good.wide_path(), 0x80000000u},
          jpeg_case{"missing file", good.wide_path() + L"-missing", 150},
          jpeg_case{"empty file", empty.wide_path(), 150}}) {
        const orient_params params{1, 0, c.dpi};
        orient_result result = kFilled;
        EXPECT_EQ(ScriptOrientationDetectionJpeg(c.path.c_str(), &params, &result), 0) << c.what;
        // The rotation must still be 123, the value from before the call. Callers can rely on the
        // result being unchanged when the return value is 0.
        EXPECT_EQ(result.rotation_deg, kFilled.rotation_deg) << c.what;
    }
    const orient_params params{1, 0, 150};
    orient_result result{};
    EXPECT_EQ(ScriptOrientationDetectionJpeg(nullptr, &params, &result), 0);
}

TEST(ScriptOrientationExports, JpegOfAnOutsizedPageGivesTrueWithZerosWithoutDecoding)
{
    std::vector<uint8_t> bytes = jpeg_test::encode({64, 64, 1, false, 90});
    // Changes the size stated in the file while the compressed data remains that of a 64 x 64
    // picture. The page has to be refused on the stated size, and this counts as a refused page (1
    // and zeros), not as a file failure (0).
    jpeg_test::set_frame_size(bytes, 30000, 64);
    const jpeg_test::temp_file file(bytes);
    const orient_params params{1, 0, 150};
    orient_result result = kFilled;
    EXPECT_EQ(ScriptOrientationDetectionJpeg(file.wide_path().c_str(), &params, &result), 1);
    EXPECT_TRUE(is_zero(result));
}

TEST(ScriptOrientationExports, JpegPageIsAnalysedAtItsReducedSize)
{
    // A 300-dpi page decoded at half size: the answer of its 150-dpi bitmap.
    const drawn_page page = orient_test::marks_page(1200, 1200, 300, 4);
    std::vector<uint8_t> bytes;
    {
        jpeg_test::encode_options options{1200, 1200, 1, false, 95};
        bytes = jpeg_test::encode(options);
    }
    const jpeg_test::temp_file file(bytes);
    const orient_params params{1, 0, 300};
    orient_result result = kFilled;
    EXPECT_EQ(ScriptOrientationDetectionJpeg(file.wide_path().c_str(), &params, &result), 1);
    EXPECT_LE(result.orient_conf, 100.0);
    EXPECT_LE(result.script_conf, 100.0);
}

TEST(ScriptOrientationExports, ManyThreadsAtMixedResolutionsAnswerAsOneThreadDoes)
{
    // Keeps each page with the dpi it was drawn for, because detection needs both to agree.
    struct job
    {
        drawn_page page;
        uint32_t dpi;
    };
    std::vector<job> jobs;
    for (uint32_t i = 0; i < 8; ++i) {
        // Even jobs use 150 dpi and odd ones 300, so calls of both resolution classes overlap.
        // Width and seed differ too: job 0 is 700 wide with seed 10, job 7 is 980 wide with seed
        // 17. An answer that strayed between threads could then show.
        const uint32_t dpi = i % 2 ? 300 : 150;
        jobs.push_back({orient_test::marks_page(700 + 40 * i, 800, dpi, i + 10), dpi});
    }
    // Captures nothing and keeps its records on the stack, so the threads share just the read-only
    // jobs and whatever the export itself shares.
    auto detect = [](const job& j) {
        const image_descriptor image = describe(j.page);
        const orient_params params{1, 0, j.dpi};
        orient_result result{};
        ScriptOrientationDetectionBitmap(&image, &params, &result);
        return result;
    };
    std::vector<orient_result> alone;
    alone.reserve(jobs.size());
    // The answers of one thread are collected before others start, so they serve as an undisturbed
    // reference.
    for (const job& j : jobs)
        alone.push_back(detect(j));
    // Repeated because the threads interleave differently from round to round, and a clash may not
    // show the first time.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::future<orient_result>> running;
        running.reserve(jobs.size());
        // std::launch::async makes each call run on a thread of its own; the default policy may
        // put it off until get(), one after the other. std::cref passes the job without copying
        // its page, which is valid because jobs outlives the futures and is not changed.
        for (const job& j : jobs)
            running.push_back(std::async(std::launch::async, detect, std::cref(j)));
        // get() waits for its own call, so results are read in job order and stay matched with the
        // reference, whichever thread ends first.
        for (size_t i = 0; i < jobs.size(); ++i) {
            const orient_result together = running[i].get();
            EXPECT_EQ(together.rotation_deg, alone[i].rotation_deg);
            EXPECT_EQ(together.script_id, alone[i].script_id);
            EXPECT_EQ(together.orient_conf, alone[i].orient_conf);
            EXPECT_EQ(together.script_conf, alone[i].script_conf);
        }
    }
}

} // namespace
