// The JPEG row source: the library's reduction and the scaler share the factor, every error
// ends in a 0 answer with the decompressor destroyed once, and files too large are refused
// before their memory is taken.
#include "jpeg_test_files.h"
#include "rowpipe/jpeg_row_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using jpeg_test::encode;
using jpeg_test::temp_file;

// What is left of one run after its stream, source and sink are gone. The defaults are the answer
// when the file cannot be opened.
struct decoded
{
    int run = 0;
    row_image image;
    uint32_t denominator = 0;
    double factor = 0.0;
    bool refused = false;
};

// Runs a whole pipeline, from a temporary file through the scaled source into a row buffer. A
// largest_side of 0 sets no limit.
decoded decode(const std::vector<uint8_t>& bytes, double factor, uint32_t largest_side = 0)
{
    // Declared before the stream, so the file outlasts the reader that has it open.
    temp_file file(bytes);
    IDSImpl::CStream stream(file.wide_path());
    decoded out;
    if (!stream.Open())
        return out;
    CGetRowJPEGScaled source;
    source.SetStream(&stream);
    source.SetColourMode(jpeg_colour_mode::grey);
    source.SetScale(factor, factor);
    if (largest_side)
        source.LimitOutputSide(largest_side);
    CPutRowBuffer sink;
    CRowPipeController pipe;
    pipe.SetSource(&source);
    pipe.SetSink(&sink);
    out.run = pipe.Run(nullptr);
    // The results are copied out here, after the run, because the sink and the source end with
    // this function.
    out.image = sink.Image();
    out.denominator = source.Decoder().ScaleDenominator();
    out.factor = source.Scaler().HorizontalFactor();
    out.refused = source.SizeRefused();
    return out;
}

TEST(JpegRowSource, LibraryTakesThePowerOfTwoAndTheScalerTheRest)
{
    struct scale_case
    {
        double factor;
        uint32_t denominator;
        uint32_t width;
        double scaler;
    };
    const std::vector<uint8_t> file = encode({640, 480, 1, false, 95});
    // The denominator is the largest power of two that does not shrink below the wanted size. For
    // 0.3 it is 2: 640 becomes 320, and the scaler's 0.6 makes that 192. For 0.75 halving would
    // already be too much, so the scaler does all the work.
    for (const scale_case& c :
         {scale_case{0.5, 2, 320, 1.0}, scale_case{0.125, 8, 80, 1.0}, scale_case{0.75, 1, 480, 0.75},
          scale_case{0.25, 4, 160, 1.0}, scale_case{0.3, 2, 192, 0.6}}) {
        const decoded result = decode(file, c.factor);
        ASSERT_EQ(result.run, 1) << c.factor;
        EXPECT_EQ(result.denominator, c.denominator) << c.factor;
        EXPECT_EQ(result.image.format.width, c.width) << c.factor;
        EXPECT_NEAR(result.factor, c.scaler, 1e-9) << c.factor;
    }
}

TEST(JpegRowSource, DecodesGreyAndColourFilesToGrey)
{
    for (int components : {1, 3}) {
        const decoded result = decode(encode({64, 48, components, false, 95}), 1.0);
        ASSERT_EQ(result.run, 1) << components;
        // The checks below index one byte per pixel, which holds only for this format.
        ASSERT_EQ(result.image.format.pixel_format, static_cast<uint32_t>(pixel_format_grey8));
        for (uint32_t y : {3u, 20u, 44u})
            for (uint32_t x : {3u, 30u, 60u})
                EXPECT_NEAR(result.image.row(y)[x], jpeg_test::pattern(x, y), 12) << components;
    }
}

TEST(JpegRowSource, ProgressiveFilesDecode)
{
    const decoded result = decode(encode({64, 48, 1, true, 90}), 0.5);
    ASSERT_EQ(result.run, 1);
    EXPECT_EQ(result.image.format.width, 32u);
}

TEST(JpegRowSource, EmptyCorruptAndFourComponentFilesFail)
{
    std::vector<uint8_t> corrupt = encode({64, 48, 1, false, 90});
    // The first third stays intact, so the headers can be read and the damage falls later; 0xFF is
    // the byte that introduces a JPEG marker.
    for (size_t i = corrupt.size() / 3; i < corrupt.size(); i += 7)
        corrupt[i] = 0xFF;
    std::vector<uint8_t> not_jpeg(500, 0x42);
    // No bytes at all, bytes that are no JPEG, and a well-formed file with four components must
    // each fail.
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{}, not_jpeg, encode({32, 32, 4, false, 90})})
        EXPECT_EQ(decode(bytes, 1.0).run, 0);
    // A spoilt stream may decode to a damaged picture or fail; it must do either cleanly.
    const decoded spoilt = decode(corrupt, 1.0);
    EXPECT_TRUE(spoilt.run == 0 || spoilt.run == 1);
}

TEST(JpegRowSource, TruncatedFileDecodesAsFarAsItGoes)
{
    std::vector<uint8_t> file = encode({128, 128, 1, false, 90});
    file.resize(file.size() / 2);
    const decoded result = decode(file, 1.0);
    EXPECT_EQ(result.run, 1);
    // The image keeps the height its header declares, although half of the file is missing.
    EXPECT_EQ(result.image.format.height, 128u);
}

TEST(JpegRowSource, FileOfSeveralScansBeyondTheCoefficientLimitIsRefused)
{
    std::vector<uint8_t> file = encode({64, 64, 3, true, 90});
    // Just the size in the header changes. A progressive file needs the coefficients of the whole
    // picture kept between scans, and 65000 x 65000 with three components means over 12 billion of
    // them.
    jpeg_test::set_frame_size(file, 65000, 65000);
    EXPECT_EQ(decode(file, 1.0).run, 0);
}

TEST(JpegRowSource, SizeGateStopsBeforeDecoding)
{
    std::vector<uint8_t> file = encode({64, 64, 1, false, 90});
    jpeg_test::set_frame_size(file, 30000, 64);
    const decoded result = decode(file, 1.0, 10000);
    EXPECT_EQ(result.run, 0);
    // The flag tells a refusal for size from a failed decode, and the width of 0 shows that no
    // picture format reached the sink.
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.image.format.width, 0u);
}

TEST(JpegRowSource, SourceCanBeginAgainAfterAFailure)
{
    temp_file bad(std::vector<uint8_t>(100, 0));
    temp_file good(encode({64, 48, 1, false, 90}));
    CGetRowJPEG source;
    IDSImpl::CStream bad_stream(bad.wide_path());
    ASSERT_TRUE(bad_stream.Open());
    source.SetStream(&bad_stream);
    row_format format;
    EXPECT_EQ(source.Begin(&format), 0);
    IDSImpl::CStream good_stream(good.wide_path());
    ASSERT_TRUE(good_stream.Open());
    // The same source object gets a new stream after its failed Begin, so nothing of the first
    // attempt may linger.
    source.SetStream(&good_stream);
    ASSERT_EQ(source.Begin(&format), 1);
    EXPECT_EQ(format.width, 64u);
    EXPECT_EQ(source.End(), 1);
}

TEST(FileStream, OpensByWidePathAndReportsSize)
{
    temp_file file(std::vector<uint8_t>(1234, 7));
    IDSImpl::CStream stream(file.wide_path());
    // The size is available before the stream is opened.
    EXPECT_EQ(stream.GetSize(), 1234);
    ASSERT_TRUE(stream.Open());
    uint8_t buffer[16];
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), sizeof buffer);
    EXPECT_EQ(stream.Seek(1230, SEEK_SET), 1230);
    // Only bytes 1230 to 1233 are left, so the read is short and returns 4 rather than failing.
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 4u);
    IDSImpl::CStream missing(file.wide_path() + L".missing");
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(missing.GetSize(), -1);
}

} // namespace
