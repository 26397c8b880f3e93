// The row pipeline: a run moves every row from source to sink and always ends both; the scaler
// maps rows and columns by nearest neighbour.
#include "rowpipe/row_pipe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A grey or colour source whose pixel (x, y) is (x + 7 y) mod 256 in every channel.
class pattern_source : public CGetRowNode
{
public:
    pattern_source(uint32_t width, uint32_t height, uint32_t format = pixel_format_grey8)
        : m_format{width, height, format}
    {}
    // Rewinds to the first row, so the source can be run again; the public counters keep adding up
    // over runs.
    int Begin(row_format* format) override
    {
        ++begins;
        *format = m_format;
        m_row = 0;
        return 1;
    }
    int GetRow(uint8_t* buffer, size_t size) override
    {
        const uint32_t bpp = row_format_bytes_per_pixel(m_format);
        // Refuses a read past the last row or into a buffer too small for one row. Nothing
        // advances then, so a refused call loses no row.
        if (m_row >= m_format.height || size < row_format_bytes_per_row(m_format))
            return 0;
        // All channels of a pixel get the same value, and the cast keeps it modulo 256.
        for (uint32_t x = 0; x < m_format.width; ++x)
            for (uint32_t c = 0; c < bpp; ++c)
                buffer[x * bpp + c] = static_cast<uint8_t>(x + 7 * m_row);
        ++m_row;
        ++rows_read;
        return 1;
    }
    int End() override
    {
        ++ends;
        return 1;
    }
    int begins = 0;
    int ends = 0;
    int rows_read = 0;

private:
    row_format m_format;
    uint32_t m_row = 0;
};

// Counts End calls and still passes them on, so the buffer finishes as it normally would.
class counting_sink : public CPutRowBuffer
{
public:
    int End() override
    {
        ++ends;
        return CPutRowBuffer::End();
    }
    int ends = 0;
};

// Asks the pipe to stop once a given number of rows is done. With stop_at(5) the reports 1 to 4
// are answered with 1 and the report 5 with 0.
class stop_at : public IRowPipeProgress
{
public:
    explicit stop_at(uint32_t row) : m_row(row) {}
    int RowsDone(uint32_t rows) override
    {
        last = rows;
        return rows < m_row ? 1 : 0;
    }
    uint32_t last = 0;

private:
    uint32_t m_row;
};

// The expected value of a pixel. It has to use the same formula as pattern_source::GetRow, or the
// comparisons below lose their meaning.
uint8_t pattern(uint32_t x, uint32_t y)
{
    return static_cast<uint8_t>(x + 7 * y);
}

TEST(RowPipe, RunCopiesEveryRowIntoTheBuffer)
{
    pattern_source source(37, 11);
    counting_sink sink;
    CRowPipeController pipe;
    pipe.SetSource(&source);
    pipe.SetSink(&sink);
    ASSERT_EQ(pipe.Run(nullptr), 1);
    const row_image& image = sink.Image();
    ASSERT_EQ(image.format.width, 37u);
    ASSERT_EQ(image.format.height, 11u);
    for (uint32_t y = 0; y < 11; ++y)
        for (uint32_t x = 0; x < 37; ++x)
            ASSERT_EQ(image.row(y)[x], pattern(x, y));
    EXPECT_EQ(source.ends, 1);
    EXPECT_EQ(sink.ends, 1);
}

TEST(RowPipe, RunOfNoRowsEndsBothEnds)
{
    pattern_source source(10, 0);
    counting_sink sink;
    CRowPipeController pipe;
    pipe.SetSource(&source);
    pipe.SetSink(&sink);
    // A picture without rows counts as a success, and both ends are still closed exactly once.
    EXPECT_EQ(pipe.Run(nullptr), 1);
    EXPECT_EQ(source.rows_read, 0);
    EXPECT_EQ(source.ends, 1);
    EXPECT_EQ(sink.ends, 1);
}

TEST(RowPipe, ProgressThatAnswersZeroStopsTheRunAndStillEndsBothEnds)
{
    pattern_source source(10, 20);
    counting_sink sink;
    CRowPipeController pipe;
    pipe.SetSource(&source);
    pipe.SetSink(&sink);
    stop_at progress(5);
    EXPECT_EQ(pipe.Run(&progress), 0);
    EXPECT_EQ(progress.last, 5u);
    // Five rows read at a report of 5 means progress is told after a row has moved, and no further
    // row is fetched after the 0.
    EXPECT_EQ(source.rows_read, 5);
    EXPECT_EQ(source.ends, 1);
    EXPECT_EQ(sink.ends, 1);
}

TEST(RowPipe, ControllerWithoutSourceOrSinkFails)
{
    pattern_source source(4, 4);
    CRowPipeController pipe;
    pipe.SetSource(&source);
    EXPECT_EQ(pipe.Run(nullptr), 0);
}

TEST(RowPipe, RowBufferRefusesRowsBeyondItsHeightAndShortRows)
{
    CPutRowBuffer sink;
    row_format format{8, 2, pixel_format_grey8};
    ASSERT_EQ(sink.Begin(&format), 1);
    const std::vector<uint8_t> row(8, 1);
    // A row one byte short is refused without using up a place: both full rows after it still fit,
    // and the third exceeds the height of 2.
    EXPECT_EQ(sink.PutRow(row.data(), 7), 0);
    EXPECT_EQ(sink.PutRow(row.data(), 8), 1);
    EXPECT_EQ(sink.PutRow(row.data(), 8), 1);
    EXPECT_EQ(sink.PutRow(row.data(), 8), 0);
}

TEST(RowPipe, BytesPerRowOfEachPixelFormat)
{
    EXPECT_EQ(row_format_bytes_per_row({10, 1, pixel_format_grey8}), 10u);
    // Bilevel packs eight pixels to a byte, so 10 pixels round up to 2 bytes.
    EXPECT_EQ(row_format_bytes_per_row({10, 1, pixel_format_bilevel}), 2u);
    EXPECT_EQ(row_format_bytes_per_row({10, 1, pixel_format_rgb24}), 30u);
    EXPECT_EQ(row_format_bytes_per_row({10, 1, pixel_format_grey16}), 20u);
    // A pixel format that is not known gives 0 bytes.
    EXPECT_EQ(row_format_bytes_per_row({10, 1, 9}), 0u);
}

// Runs a scaler over a pattern source and returns the output image.
row_image scaled(pattern_source& source, CGetRowScale& scaler)
{
    // The scaler sits between the two ends: it pulls rows from the pattern source while the
    // controller sees it as the source. The caller keeps both objects, so it can inspect the
    // counters afterwards.
    scaler.Attach(&source);
    CPutRowBuffer sink;
    CRowPipeController pipe;
    pipe.SetSource(&scaler);
    pipe.SetSink(&sink);
    EXPECT_EQ(pipe.Run(nullptr), 1);
    return sink.Image();
}

TEST(RowScale, FactorsRoundTheSizeAndPickNearestColumnsAndRows)
{
    pattern_source source(1000, 800);
    CGetRowScale scaler;
    scaler.SetFactors(0.3, 0.3);
    const row_image image = scaled(source, scaler);
    ASSERT_EQ(image.format.width, 300u);
    ASSERT_EQ(image.format.height, 240u);
    EXPECT_EQ(image.row(0)[1], pattern(3, 0));
    // Integer division picks the source position, rounding down: column 299 reads 299000 / 300 =
    // 996 and row 239 reads 191200 / 240 = 796. The last output pixel therefore stays inside the
    // source.
    for (uint32_t y : {0u, 1u, 100u, 239u})
        for (uint32_t x : {0u, 1u, 150u, 299u})
            EXPECT_EQ(image.row(y)[x], pattern(1000 * x / 300, 800 * y / 240));
}

TEST(RowScale, WidthOnlyChangeReadsOneSourceRowForEachOutputRow)
{
    pattern_source source(100, 30);
    CGetRowScale scaler;
    scaler.SetFactors(0.5, 1.0);
    const row_image image = scaled(source, scaler);
    ASSERT_EQ(image.format.width, 50u);
    ASSERT_EQ(image.format.height, 30u);
    // With the height unchanged no source row may be skipped or read twice, as either would shift
    // the rows below it.
    EXPECT_EQ(source.rows_read, 30);
    for (uint32_t y = 0; y < 30; ++y)
        EXPECT_EQ(image.row(y)[10], pattern(20, y)) << "row " << y;
}

TEST(RowScale, ColourPixelsMoveWhole)
{
    pattern_source source(10, 10, pixel_format_rgb24);
    CGetRowScale scaler;
    scaler.SetFactors(2.0, 2.0);
    const row_image image = scaled(source, scaler);
    ASSERT_EQ(image.format.width, 20u);
    ASSERT_EQ(image.format.pixel_format, static_cast<uint32_t>(pixel_format_rgb24));
    // Pixel 7 of row 5 starts at byte 21 and comes from source pixel (3, 2), since 7 / 2 = 3 and 5
    // / 2 = 2. Stepping by bytes instead of whole pixels would land on another column.
    for (uint32_t c = 0; c < 3; ++c)
        EXPECT_EQ(image.row(5)[3 * 7 + c], pattern(3, 2));
}

TEST(RowScale, TargetSizeKeepsTheAspectWhenOneSideIsZero)
{
    pattern_source source(400, 200);
    CGetRowScale scaler;
    // A zero side is derived from the other: 400 to 100 is a quarter, so 200 becomes 50.
    scaler.SetTargetSize(100, 0);
    const row_image image = scaled(source, scaler);
    EXPECT_EQ(image.format.width, 100u);
    EXPECT_EQ(image.format.height, 50u);
}

TEST(RowScale, RefusesBilevelSourcesAndEmptyTargets)
{
    pattern_source bilevel(16, 16, pixel_format_bilevel);
    CGetRowScale scaler;
    scaler.Attach(&bilevel);
    row_format format;
    // Bilevel pixels share bytes, so a single column cannot be picked by copying bytes; Begin
    // already answers 0.
    EXPECT_EQ(scaler.Begin(&format), 0);

    pattern_source grey(16, 16);
    CGetRowScale empty;
    empty.Attach(&grey);
    // With both sides zero there is no side left to derive the other from.
    empty.SetTargetSize(0, 0);
    EXPECT_EQ(empty.Begin(&format), 0);
}

} // namespace
