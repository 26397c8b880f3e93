// JPEG row source over libjpeg-turbo.
//
// Every library call runs under a jump point set in the operation that makes it; the error exit
// jumps back there and the operation answers 0. Between a jump point and the library call no
// object with a destructor is alive, so the jump skips none. The decompressor is destroyed in
// one place only, when the source is released.
//
// The source manager is the library's usual file source, reading through the stream instead:
// an empty stream is the library's empty-input error, a stream that ends early gets a warning
// and a made-up end-of-image marker, so a truncated file decodes as far as it goes.
#include "rowpipe/jpeg_row_source.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// Decodes a JPEG from a byte stream one row per call, alone or behind a scaling stage. Begin
// builds a fresh state, reads the header, settles colour and size and starts the decoder; GetRow
// then delivers rows, and End finishes or aborts and releases the state. Flags in the state steer
// this: created means the library object must be destroyed, started that rows can be read, failed
// that an error jumped out and only destruction remains.
constexpr size_t kSourceBufferBytes = 4096;

// The manager must stay the first member: the library hands back a pointer to it, which is cast to
// this struct to reach the jump buffer.
struct error_jump
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// The manager comes first here too, for the cast from info->src. The stream is borrowed and is not
// closed here.
struct stream_source
{
    jpeg_source_mgr manager;
    IDSStreamReader* stream;
    JOCTET* buffer;
    boolean start_of_file;
};

[[noreturn]] void leave_by_jump(j_common_ptr info)
{
    (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<error_jump*>(info->err)->jump, 1);
}

// Replaces the library's default handler, which would print to stderr.
void discard_message(j_common_ptr info)
{
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
}

void init_source(j_decompress_ptr info)
{
    reinterpret_cast<stream_source*>(info->src)->start_of_file = TRUE;
}

boolean fill_input_buffer(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<stream_source*>(info->src);
    size_t got = source->stream->Read(source->buffer, kSourceBufferBytes);
    // Only the first read can raise the empty-input error, and ERREXIT does not return. After
    // that, each read past the end supplies the two marker bytes again.
    if (got == 0) {
        if (source->start_of_file)
            ERREXIT(info, JERR_INPUT_EMPTY);
        WARNMS(info, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = got;
    source->start_of_file = FALSE;
    // Never FALSE, so the decoder is never suspended and skip_input_data can ignore the result.
    return TRUE;
}

void skip_input_data(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr* manager = info->src;
    // With 100 bytes buffered and 5000 to skip, 100 and then 4096 are dropped, and the last 804
    // are skipped inside the third buffer. Past the end of the stream each refill still brings two
    // bytes, so the loop ends.
    while (count > static_cast<long>(manager->bytes_in_buffer)) {
        count -= static_cast<long>(manager->bytes_in_buffer);
        fill_input_buffer(info);
    }
    manager->next_input_byte += count;
    manager->bytes_in_buffer -= static_cast<size_t>(count);
}

void term_source(j_decompress_ptr) {}

void install_stream_source(j_decompress_ptr info, IDSStreamReader* stream)
{
    // Both blocks come from the permanent pool, which lasts until the decompressor is destroyed,
    // so nothing frees them by hand.
    if (!info->src) {
        auto* source = static_cast<stream_source*>(
            (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(stream_source)));
        source->buffer = static_cast<JOCTET*>((*info->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, kSourceBufferBytes * sizeof(JOCTET)));
        info->src = &source->manager;
    }
    auto* source = reinterpret_cast<stream_source*>(info->src);
    source->manager.init_source = init_source;
    source->manager.fill_input_buffer = fill_input_buffer;
    source->manager.skip_input_data = skip_input_data;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
    source->manager.term_source = term_source;
    // An empty buffer makes the library's first access call fill_input_buffer.
    source->manager.bytes_in_buffer = 0;
    source->manager.next_input_byte = nullptr;
    source->stream = stream;
}

// Bytes of coefficients that a file of several scans keeps for the whole image.
uint64_t coefficient_bytes(const jpeg_decompress_struct& info)
{
    uint64_t total = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        const uint64_t h = static_cast<uint64_t>(component.h_samp_factor);
        const uint64_t v = static_cast<uint64_t>(component.v_samp_factor);
        // Rounded up to whole multiples of the sampling factor: 5 blocks with a factor of 2 count
        // as 6.
        const uint64_t columns = (component.width_in_blocks + h - 1) / h * h;
        const uint64_t rows = (component.height_in_blocks + v - 1) / v * v;
        total += columns * rows * sizeof(JBLOCK);
    }
    return total;
}

J_DCT_METHOD dct_method_of(jpeg_dct_method method)
{
    switch (method) {
    case jpeg_dct_method::fast_integer:
        return JDCT_IFAST;
    case jpeg_dct_method::floating_point:
        return JDCT_FLOAT;
    default:
        return JDCT_ISLOW;
    }
}

} // namespace

struct jpeg_decoder_state
{
    jpeg_decompress_struct info;
    error_jump error;
    bool created;
    bool started;
    bool failed;
};

// The smaller factor alone decides: 0.3 and 0.5 have the inverse 3.33, which gives 2.
uint32_t jpeg_scale_denominator(double horizontal, double vertical)
{
    const double smaller = horizontal < vertical ? horizontal : vertical;
    const double inverse = 1.0 / smaller;
    if (inverse >= 8.0)
        return 8;
    if (inverse >= 4.0)
        return 4;
    if (inverse >= 2.0)
        return 2;
    return 1;
}

CGetRowJPEG::CGetRowJPEG() = default;

CGetRowJPEG::~CGetRowJPEG()
{
    Release();
}

void CGetRowJPEG::Release()
{
    // The library object lives inside the state, so it must be destroyed before the state is
    // freed.
    if (m_state && m_state->created)
        jpeg_destroy_decompress(&m_state->info);
    m_state.reset();
}

int CGetRowJPEG::Begin(row_format* format)
{
    Release();
    if (!format || !m_stream)
        return 0;
    m_state.reset(new (std::nothrow) jpeg_decoder_state());
    if (!m_state)
        return 0;
    return StartDecoding(format);
}

int CGetRowJPEG::StartDecoding(row_format* format)
{
    jpeg_decoder_state& state = *m_state;
    jpeg_decompress_struct& info = state.info;
    // The error manager must be in place before the first library call, and jpeg_std_error fills
    // in every handler, so the replacements follow it.
    info.err = jpeg_std_error(&state.error.manager);
    state.error.manager.error_exit = leave_by_jump;
    state.error.manager.output_message = discard_message;
    if (setjmp(state.error.jump)) {
        state.failed = true;
        return 0;
    }
    // Set before the call, so that an error inside it still leads to jpeg_destroy_decompress.
    state.created = true;
    jpeg_create_decompress(&info);
    install_stream_source(&info, m_stream);
    jpeg_read_header(&info, TRUE);
    if (info.num_components != 1 && info.num_components != 3)
        return 0;
    // Such a file keeps its coefficients for the whole image in memory; the size is judged from
    // the header, before jpeg_start_decompress allocates them.
    if (jpeg_has_multiple_scans(&info) && coefficient_bytes(info) > kJpegCoefficientLimit)
        return 0;

    // jpeg_read_header sets the defaults for these fields, so they are changed only after it and
    // before the output size is calculated.
    info.dct_method = dct_method_of(m_dct_method);
    switch (m_colour_mode) {
    case jpeg_colour_mode::grey:
        info.out_color_space = JCS_GRAYSCALE;
        break;
    case jpeg_colour_mode::rgb:
        info.out_color_space = JCS_RGB;
        break;
    case jpeg_colour_mode::file_own:
        info.out_color_space = info.num_components == 3 ? JCS_YCbCr : JCS_GRAYSCALE;
        break;
    case jpeg_colour_mode::library_default:
        break;
    }
    info.scale_num = 1;
    info.scale_denom = m_scale_denominator;
    jpeg_calc_output_dimensions(&info);
    if (m_size_gate && !m_size_gate(info.output_width, info.output_height))
        return 0;

    jpeg_start_decompress(&info);
    state.started = true;
    format->width = info.output_width;
    format->height = info.output_height;
    // Three-byte pixels are reported as rgb24 even when file_own makes them Y, Cb and Cr.
    format->pixel_format = info.out_color_space == JCS_GRAYSCALE ? pixel_format_grey8 : pixel_format_rgb24;
    m_rows = 0;
    m_height = info.output_height;
    return 1;
}

int CGetRowJPEG::GetRow(uint8_t* buffer, size_t size)
{
    if (!m_state || !m_state->started || m_state->failed || !buffer || m_rows >= m_height)
        return 0;
    jpeg_decoder_state& state = *m_state;
    if (size < static_cast<size_t>(state.info.output_width) * static_cast<size_t>(state.info.output_components))
        return 0;
    if (setjmp(state.error.jump)) {
        state.failed = true;
        return 0;
    }
    JSAMPROW row = buffer;
    ++m_rows;
    return jpeg_read_scanlines(&state.info, &row, 1) == 1 ? 1 : 0;
}

namespace {

// Finishes a decompression that delivered every row and aborts any other; an error on the way
// only ends it sooner.
void close_decompression(jpeg_decoder_state& state, bool complete)
{
    // After an error the library object is neither finished nor aborted; Release destroys it.
    if (!state.created || state.failed)
        return;
    if (setjmp(state.error.jump)) {
        state.failed = true;
        return;
    }
    // Finishing with rows unread is a library error. The started flag is tested as well because a
    // Begin that was refused leaves the row counts of an earlier run.
    if (state.started && complete)
        jpeg_finish_decompress(&state.info);
    else
        jpeg_abort_decompress(&state.info);
}

} // namespace

int CGetRowJPEG::End()
{
    if (m_state)
        close_decompression(*m_state, m_rows == m_height);
    Release();
    return 1;
}

CGetRowJPEGScaled::CGetRowJPEGScaled()
{
    m_scale.Attach(&m_jpeg);
}

int CGetRowJPEGScaled::Begin(row_format* format)
{
    // Cleared on each run, so that a set flag speaks of this Begin alone.
    m_size_refused = false;
    return m_scale.Begin(format);
}

int CGetRowJPEGScaled::GetRow(uint8_t* buffer, size_t size)
{
    return m_scale.GetRow(buffer, size);
}

int CGetRowJPEGScaled::End()
{
    return m_scale.End();
}

void CGetRowJPEGScaled::SetOutputSize(double horizontal, double vertical, uint32_t width, uint32_t height)
{
    m_jpeg.SetScaleDenominator(jpeg_scale_denominator(horizontal, vertical));
    m_scale.SetTargetSize(width, height);
}

void CGetRowJPEGScaled::SetScale(double horizontal, double vertical)
{
    const uint32_t denominator = jpeg_scale_denominator(horizontal, vertical);
    m_jpeg.SetScaleDenominator(denominator);
    // The library has already divided by the denominator, so the stage gets what is left: 0.3 and
    // 0.4 give denominator 2 and factors 0.6 and 0.8.
    m_scale.SetFactors(denominator * horizontal, denominator * vertical);
}

void CGetRowJPEGScaled::LimitOutputSide(uint32_t largest_side)
{
    // The gate receives the size after the library's reduction and asks m_scale for the final one,
    // so the limit applies to the output. It holds this object's address, so the object must stay
    // where it is.
    m_jpeg.SetSizeGate([this, largest_side](uint32_t width, uint32_t height) {
        uint32_t out_width = 0;
        uint32_t out_height = 0;
        if (!m_scale.OutputSize(width, height, &out_width, &out_height) || out_width > largest_side ||
            out_height > largest_side) {
            m_size_refused = true;
            return false;
        }
        return true;
    });
}
