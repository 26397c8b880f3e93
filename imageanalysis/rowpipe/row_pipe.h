// A small pipeline that moves an image one row at a time from a source node, through any
// number of transforming nodes, into a sink. The controller pulls each row from the source
// end and pushes it into the sink end, so only one row is held between the two ends.
// Every Begin, GetRow, PutRow, End and Run answers 1 for success and 0 for failure; a failure
// anywhere travels back to Run, which always ends both ends of the pipe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum : uint32_t
{
    pixel_format_grey8 = 1,
    pixel_format_bilevel = 2,
    pixel_format_rgb24 = 3,
    pixel_format_grey16 = 4,
};

struct row_format
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t pixel_format = 0;
};

uint32_t row_format_bytes_per_row(const row_format& format);
uint32_t row_format_bytes_per_pixel(const row_format& format);

class CRowPipeNode
{
public:
    virtual ~CRowPipeNode() = default;
};

// A node that hands out rows; it pulls them from the node attached upstream of it.
class CGetRowNode : public virtual CRowPipeNode
{
public:
    virtual void Attach(CGetRowNode* upstream);
    virtual int Begin(row_format* format);
    virtual int GetRow(uint8_t* buffer, size_t size);
    virtual int End();

protected:
    CGetRowNode* m_upstream = nullptr;
};

// A node that takes rows; it pushes them on to the node attached downstream of it.
class CPutRowNode : public virtual CRowPipeNode
{
public:
    virtual void Attach(CPutRowNode* downstream);
    virtual int Begin(row_format* format);
    virtual int PutRow(const uint8_t* buffer, size_t size);
    virtual int End();

protected:
    CPutRowNode* m_downstream = nullptr;
};

// Told after every row that Run moved; answering 0 stops the run.
class IRowPipeProgress
{
public:
    virtual int RowsDone(uint32_t rows) = 0;

protected:
    ~IRowPipeProgress() = default;
};

class CRowPipeController : public virtual CRowPipeNode
{
public:
    virtual int Run(IRowPipeProgress* progress);
    virtual const row_format& GetFormat() const;
    virtual void SetSource(CGetRowNode* source);
    virtual void SetSink(CPutRowNode* sink);
    virtual int Begin();
    virtual int End();
    virtual int GetRow(uint8_t* buffer, size_t size);
    virtual int PutRow(const uint8_t* buffer, size_t size);

private:
    CGetRowNode* m_source = nullptr;
    CPutRowNode* m_sink = nullptr;
    row_format m_format;
};

// One contiguous block of pixels, row after row.
struct row_image
{
    row_format format;
    uint32_t bytes_per_row = 0;
    std::vector<uint8_t> pixels;

    uint8_t* row(uint32_t y) { return pixels.data() + static_cast<size_t>(y) * bytes_per_row; }
    const uint8_t* row(uint32_t y) const { return pixels.data() + static_cast<size_t>(y) * bytes_per_row; }
};

// Keeps a whole image in memory: written row by row, read back row by row.
class CRowBuffer
{
public:
    virtual ~CRowBuffer() = default;
    virtual int Begin(row_format* format);
    virtual int PutRow(const uint8_t* buffer, size_t size);
    virtual int GetRow(uint8_t* buffer, size_t size);
    virtual int End();

    const row_image& Image() const { return m_image; }

protected:
    row_image m_image;
    uint32_t m_row = 0;
};

// The sink end of a pipe that collects the image in a row buffer.
class CPutRowBuffer : public CRowBuffer, public CPutRowNode
{
public:
    int Begin(row_format* format) override;
    int PutRow(const uint8_t* buffer, size_t size) override;
    int End() override;
};

// State of the nearest-neighbour scaler: either factors or a target size, and the maps from
// output columns and rows to source bytes and rows.
class CScaleRow
{
public:
    void SetFactors(double horizontal, double vertical);
    void SetTargetSize(uint32_t width, uint32_t height);

    // The size the scaler makes of an input of the given size; false when it makes none.
    bool OutputSize(uint32_t input_width, uint32_t input_height, uint32_t* width, uint32_t* height) const;

    double HorizontalFactor() const { return m_factor_x; }
    double VerticalFactor() const { return m_factor_y; }

protected:
    enum class scale_mode
    {
        by_factors,
        to_size
    };

    scale_mode m_mode = scale_mode::by_factors;
    uint32_t m_target_width = 0;
    uint32_t m_target_height = 0;
    double m_factor_x = 1.0;
    double m_factor_y = 1.0;
    row_format m_input;
    row_format m_output;
    uint32_t m_bytes_per_pixel = 0;
    std::vector<uint32_t> m_column_map;
    std::vector<uint32_t> m_row_map;
    uint32_t m_rows_read = 0;
    uint32_t m_rows_made = 0;
};

// Scales the rows of the node upstream of it by nearest neighbour; grey and colour only.
class CGetRowScale : public CGetRowNode, public CScaleRow
{
public:
    int Begin(row_format* format) override;
    int GetRow(uint8_t* buffer, size_t size) override;
    int End() override;

private:
    bool SameSize() const;
    int ReadSourceRow();

    std::vector<uint8_t> m_source_row;
};
