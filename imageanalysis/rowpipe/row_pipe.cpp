// Row pipeline: nodes, controller, row buffer and the nearest-neighbour scaler.
// Memory that cannot be had is a failed step like any other: it answers 0.
#include "rowpipe/row_pipe.h"

#include <cstring>
#include <new>

uint32_t row_format_bytes_per_row(const row_format& format)
{
    switch (format.pixel_format) {
    case pixel_format_grey8:
        return format.width;
    // Eight pixels share a byte and a part-filled last byte counts whole: a width of 10 gives 17 /
    // 8 = 2 bytes.
    case pixel_format_bilevel:
        return (format.width + 7) / 8;
    case pixel_format_rgb24:
        return 3 * format.width;
    case pixel_format_grey16:
        return 2 * format.width;
    default:
        return 0;
    }
}

// Bilevel falls to the default and answers 0 here, because its pixels are smaller than a byte.
uint32_t row_format_bytes_per_pixel(const row_format& format)
{
    switch (format.pixel_format) {
    case pixel_format_grey8:
        return 1;
    case pixel_format_rgb24:
        return 3;
    case pixel_format_grey16:
        return 2;
    default:
        return 0;
    }
}

void CGetRowNode::Attach(CGetRowNode* upstream)
{
    m_upstream = upstream;
}
// A node with nothing attached answers 1 and leaves the format as it was given, so a chain may end
// at any node.
int CGetRowNode::Begin(row_format* format)
{
    return m_upstream ? m_upstream->Begin(format) : 1;
}
int CGetRowNode::GetRow(uint8_t* buffer, size_t size)
{
    return m_upstream ? m_upstream->GetRow(buffer, size) : 1;
}
int CGetRowNode::End()
{
    return m_upstream ? m_upstream->End() : 1;
}

void CPutRowNode::Attach(CPutRowNode* downstream)
{
    m_downstream = downstream;
}
int CPutRowNode::Begin(row_format* format)
{
    return m_downstream ? m_downstream->Begin(format) : 1;
}
int CPutRowNode::PutRow(const uint8_t* buffer, size_t size)
{
    return m_downstream ? m_downstream->PutRow(buffer, size) : 1;
}
int CPutRowNode::End()
{
    return m_downstream ? m_downstream->End() : 1;
}

const row_format& CRowPipeController::GetFormat() const
{
    return m_format;
}
void CRowPipeController::SetSource(CGetRowNode* source)
{
    m_source = source;
}
void CRowPipeController::SetSink(CPutRowNode* sink)
{
    m_sink = sink;
}

int CRowPipeController::Begin()
{
    if (!m_source || !m_sink)
        return 0;
    // Clears what an earlier run left, so the source fills in a blank format; the sink then
    // receives whatever the source and its scalers settled on.
    m_format = row_format{};
    if (!m_source->Begin(&m_format))
        return 0;
    return m_sink->Begin(&m_format);
}

// Both ends are ended before the answers are combined, so a source that fails to end does not keep
// the sink from ending.
int CRowPipeController::End()
{
    const int source_done = m_source ? m_source->End() : 0;
    const int sink_done = m_sink ? m_sink->End() : 0;
    return source_done && sink_done ? 1 : 0;
}

int CRowPipeController::GetRow(uint8_t* buffer, size_t size)
{
    return m_source ? m_source->GetRow(buffer, size) : 0;
}
int CRowPipeController::PutRow(const uint8_t* buffer, size_t size)
{
    return m_sink ? m_sink->PutRow(buffer, size) : 0;
}

int CRowPipeController::Run(IRowPipeProgress* progress)
{
    if (!Begin()) {
        // End runs even though Begin failed, perhaps before the sink was begun at all, so each
        // node's End must cope with a Begin that was missed or stopped halfway.
        End();
        return 0;
    }
    const size_t row_bytes = row_format_bytes_per_row(m_format);
    std::vector<uint8_t> row;
    try {
        row.resize(row_bytes);
    } catch (const std::bad_alloc&) {
        End();
        return 0;
    }
    for (uint32_t y = 0; y < m_format.height; ++y) {
        // The order matters: a row is pushed only if it was pulled, and progress hears y + 1 only
        // once the sink has taken that row.
        if (!GetRow(row.data(), row.size()) || !PutRow(row.data(), row.size()) ||
            (progress && !progress->RowsDone(y + 1))) {
            End();
            return 0;
        }
    }
    // A failure while ending makes the whole run fail, even when every row was moved.
    return End();
}

int CRowBuffer::Begin(row_format* format)
{
    if (!format)
        return 0;
    m_row = 0;
    m_image.format = *format;
    m_image.bytes_per_row = row_format_bytes_per_row(*format);
    try {
        // The widening comes before the multiplication because the product can pass 32 bits:
        // 50,000 x 50,000 in rgb24 takes 7,500,000,000 bytes. Rows that are never put stay zero.
        m_image.pixels.assign(static_cast<size_t>(m_image.bytes_per_row) * format->height, 0);
    } catch (const std::bad_alloc&) {
        m_image = row_image{};
        return 0;
    }
    return 1;
}

int CRowBuffer::PutRow(const uint8_t* buffer, size_t size)
{
    // A larger buffer is accepted, and only bytes_per_row of it is copied; a row beyond the height
    // is refused rather than written past the block.
    if (!buffer || m_row >= m_image.format.height || size < m_image.bytes_per_row)
        return 0;
    std::memcpy(m_image.row(m_row), buffer, m_image.bytes_per_row);
    ++m_row;
    return 1;
}

int CRowBuffer::GetRow(uint8_t* buffer, size_t size)
{
    if (!buffer || m_row >= m_image.format.height || size < m_image.bytes_per_row)
        return 0;
    std::memcpy(buffer, m_image.row(m_row), m_image.bytes_per_row);
    ++m_row;
    return 1;
}

int CRowBuffer::End()
{
    return 1;
}

// Both bases declare these methods, so each override names the buffer's version; nothing is passed
// on to a downstream node.
int CPutRowBuffer::Begin(row_format* format)
{
    return CRowBuffer::Begin(format);
}
int CPutRowBuffer::PutRow(const uint8_t* buffer, size_t size)
{
    return CRowBuffer::PutRow(buffer, size);
}
int CPutRowBuffer::End()
{
    return CRowBuffer::End();
}

void CScaleRow::SetFactors(double horizontal, double vertical)
{
    m_mode = scale_mode::by_factors;
    m_factor_x = horizontal;
    m_factor_y = vertical;
}

void CScaleRow::SetTargetSize(uint32_t width, uint32_t height)
{
    m_mode = scale_mode::to_size;
    m_target_width = width;
    m_target_height = height;
}

namespace {

// Image sides beyond this are no scan; refusing them keeps the double-to-integer step defined.
constexpr double kLargestSide = 1.0e8;

bool scaled_side(uint32_t side, double factor, uint32_t* out)
{
    const double value = side * factor + 0.5;
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0.0) || value > kLargestSide)
        return false;
    *out = static_cast<uint32_t>(value);
    return true;
}

} // namespace

bool CScaleRow::OutputSize(uint32_t input_width, uint32_t input_height, uint32_t* width, uint32_t* height) const
{
    uint32_t out_w = 0;
    uint32_t out_h = 0;
    if (m_mode == scale_mode::by_factors) {
        if (!scaled_side(input_width, m_factor_x, &out_w) || !scaled_side(input_height, m_factor_y, &out_h))
            return false;
    } else {
        out_w = m_target_width;
        out_h = m_target_height;
        if (out_w == 0 && out_h == 0)
            return false;
        // A target side of 0 is worked out from the other in proportion, rounding down: 1000 x 500
        // with target width 200 gives height 500 * 200 / 1000 = 100.
        if (out_w == 0 && input_height != 0)
            out_w = static_cast<uint32_t>(uint64_t{input_width} * out_h / input_height);
        if (out_h == 0 && input_width != 0)
            out_h = static_cast<uint32_t>(uint64_t{input_height} * out_w / input_width);
    }
    // Catches sides that round away to nothing: 1000 x 3 with target width 100 gives height 300 /
    // 1000 = 0.
    if (out_w == 0 || out_h == 0)
        return false;
    *width = out_w;
    *height = out_h;
    return true;
}

bool CGetRowScale::SameSize() const
{
    return m_input.width == m_output.width && m_input.height == m_output.height;
}

int CGetRowScale::Begin(row_format* format)
{
    // Upstream must begin first, since it fills in the format that the sizes below are computed
    // from.
    if (!format || !CGetRowNode::Begin(format))
        return 0;
    if (format->pixel_format != pixel_format_grey8 && format->pixel_format != pixel_format_rgb24)
        return 0;
    m_input = *format;
    m_output = *format;
    if (!OutputSize(m_input.width, m_input.height, &m_output.width, &m_output.height))
        return 0;
    // Replaces the requested factors with those really reached after rounding: 101 columns at 0.5
    // become 51, so the factor becomes about 0.505.
    m_factor_x = static_cast<double>(m_output.width) / m_input.width;
    m_factor_y = static_cast<double>(m_output.height) / m_input.height;
    m_bytes_per_pixel = row_format_bytes_per_pixel(m_input);
    m_rows_read = 0;
    m_rows_made = 0;
    try {
        // GetRow takes an empty map to mean that this side is unchanged, so maps from an earlier
        // run must go.
        m_column_map.clear();
        m_row_map.clear();
        m_source_row.clear();
        if (m_output.width != m_input.width) {
            m_column_map.resize(m_output.width);
            // Entries are byte offsets, not column numbers: 6 columns to 4 picks columns 0, 1, 3
            // and 4, which in rgb24 are offsets 0, 3, 9 and 12.
            for (uint32_t x = 0; x < m_output.width; ++x)
                m_column_map[x] =
                    static_cast<uint32_t>(uint64_t{m_input.width} * x / m_output.width) * m_bytes_per_pixel;
        }
        if (m_output.height != m_input.height) {
            m_row_map.resize(m_output.height);
            // Entries never decrease and stay below the input height, so GetRow can serve them by
            // reading forwards only.
            for (uint32_t y = 0; y < m_output.height; ++y)
                m_row_map[y] = static_cast<uint32_t>(uint64_t{m_input.height} * y / m_output.height);
        }
        if (!SameSize())
            m_source_row.resize(row_format_bytes_per_row(m_input));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    *format = m_output;
    return 1;
}

int CGetRowScale::ReadSourceRow()
{
    if (!CGetRowNode::GetRow(m_source_row.data(), m_source_row.size()))
        return 0;
    ++m_rows_read;
    return 1;
}

int CGetRowScale::GetRow(uint8_t* buffer, size_t size)
{
    // With equal sizes the upstream row goes straight into the caller's buffer; m_source_row is
    // left empty in that case.
    if (SameSize())
        return CGetRowNode::GetRow(buffer, size);
    const uint32_t out_bytes = row_format_bytes_per_row(m_output);
    if (!buffer || size < out_bytes || m_rows_made >= m_output.height)
        return 0;
    if (m_row_map.empty()) {
        if (!ReadSourceRow())
            return 0;
    } else {
        // Reads on until the mapped row is the one held. Enlarging 2 rows to 4 maps to 0, 0, 1, 1,
        // so every second call reuses the held row; shrinking 4 to 2 maps to 0, 2, so row 1 is
        // read and overwritten, and row 3 is never pulled.
        while (m_rows_read <= m_row_map[m_rows_made])
            if (!ReadSourceRow())
                return 0;
    }
    if (m_column_map.empty()) {
        std::memcpy(buffer, m_source_row.data(), out_bytes);
    } else {
        for (uint32_t x = 0; x < m_output.width; ++x)
            std::memcpy(buffer + static_cast<size_t>(x) * m_bytes_per_pixel, m_source_row.data() + m_column_map[x],
                        m_bytes_per_pixel);
    }
    ++m_rows_made;
    return 1;
}

// Emptying vectors that are already empty does no harm, so this also works after a failed Begin;
// upstream is ended every time and its answer is returned.
int CGetRowScale::End()
{
    m_source_row = {};
    m_column_map = {};
    m_row_map = {};
    return CGetRowNode::End();
}
