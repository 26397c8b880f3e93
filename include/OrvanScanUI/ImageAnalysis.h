/*
 * The image-analysis library of OrvanScanUI: nine plain C functions that measure a scanned page
 * held in the caller's memory (or, for one of them, in a JPEG file).
 *
 * What holds for every function:
 * - It runs on the caller's thread and returns when it is done. It keeps no state between calls,
 *   except the script and orientation detector's models (see there). Any number of skew, tone,
 *   page-type and multi-photo calls may run at once.
 * - The caller owns every record and buffer passed in; no function keeps a pointer after it returns
 *   and none frees what it was given. Nothing is turned or changed in the caller's image.
 * - Bad input (a null pointer, a zero size, a pixel size other than 1 or 3, a row length shorter than
 *   a row's pixels, a size whose byte count overflows) gives the function's failure value, stated at
 *   each function. No exception leaves a function.
 * - The records below are the interface of a 32-bit library: integers are 32-bit little-endian,
 *   doubles are IEEE-754 64-bit, and on a 32-bit build the offsets asserted at the end are exact.
 *   A 64-bit build keeps the same fields in the same order with its own pointer size.
 */
#ifndef ORVANSCANUI_IMAGEANALYSIS_H
#define ORVANSCANUI_IMAGEANALYSIS_H

#include <stddef.h>
#include <stdint.h>

#include "OrvanScanUI/Export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Images ------------------------------------------------------------------------------------ */

/*
 * An image in the caller's memory: `height` rows of `width` pixels, each row `bytes_per_line` bytes
 * after the one above. Where a function reads one value per pixel it reads the pixel's first byte:
 * row r, column c is the byte r * bytes_per_line + c * bytes_per_pixel after `pixels`. No function
 * converts colour to grey. `bytes_per_line` must be at least width * bytes_per_pixel.
 */
typedef struct image_descriptor
{
    uint32_t width;           /* pixels per row */
    uint32_t height;          /* rows */
    uint32_t bytes_per_pixel; /* 1 (grey) or 3 (colour, three bytes per pixel) */
    uint32_t bytes_per_line;  /* distance in bytes from one row to the next */
    uint32_t reserved;        /* never read */
    const uint8_t* pixels;    /* first byte of the top row */
} image_descriptor;

/* ---- Skew -------------------------------------------------------------------------------------- */

/*
 * Skew angles are the angle by which the page's lines are turned from horizontal, positive when the
 * content is turned clockwise (a line of text then descends to the right, rows counted downward).
 * Neither skew function turns the image; a caller that wants it straight turns it by minus the angle.
 */

/*
 * Settings of `skewdetectbuffer`. Margins are in pixels of the working image (the image reduced to
 * about 100 dpi unless `full_resolution` is 1).
 */
typedef struct skew_settings
{
    uint32_t top_band_only;   /* non-zero: only a band of 2 x resolution rows at the top is measured,
                                 from its top outline only, and the result is that outline's estimate */
    uint32_t resolution;      /* of the image, in dots per inch */
    uint32_t line_fit_only;   /* non-zero: the estimate from the content's outline alone, no
                                 projection search */
    uint32_t full_resolution; /* 1: measured at the image's own resolution, without reduction */
    uint32_t margin_left;     /* columns skipped at the left when outline points are searched */
    uint32_t margin_right;    /* columns skipped at the right */
    uint32_t margin_top;      /* rows skipped at the top */
    uint32_t margin_bottom;   /* rows skipped at the bottom */
} skew_settings;

/* The image of `skewdetectbuffer`: packed rows of width * channels bytes. */
typedef struct skew_buffer_image
{
    uint32_t unused0;      /* never read */
    uint32_t unused1;      /* never read */
    const uint8_t* pixels; /* first byte of the top row */
    uint32_t unused2;      /* never read */
    uint32_t width;        /* pixels per row */
    uint32_t height;       /* rows */
    uint32_t channels;     /* 1 (grey) or 3 (three bytes per pixel; the first is measured) */
} skew_buffer_image;

/*
 * The skew of a page scanned at 300 dpi, in degrees (see the sign above), from the outline of its
 * content, a projection search over its edges and the estimate from the page's own border.
 * Failure value: 0.0 (also for a page that shows no measurable skew).
 */
ORVANSCANUI_API double ORVANSCANUI_CALL deskew(const image_descriptor* image);

/*
 * The skew of a page, in hundredths of a degree (see the sign above), from the outline of its
 * content and a projection search over its edges.
 * Failure value: 0, also when `width` or `height` is below 150. An internal error writes a one-line
 * message to the standard output.
 */
ORVANSCANUI_API int ORVANSCANUI_CALL skewdetectbuffer(const skew_settings* settings, const skew_buffer_image* image);

/* ---- Script and orientation -------------------------------------------------------------------- */

/* Script ids. */
enum
{
    SCRIPT_UNKNOWN = 0,
    CHINESE = 1,
    KOREAN = 2,
    JAPANESE = 3,
    ROMAN = 4,
    DEVNAGRI = 5,
    GREEK = 6,
    RUSSIAN = 7,
    NUMERAL = 8
};

typedef struct orient_params
{
    uint32_t mode;        /* 0: with a script_hint the hint is the script and no orientation is
                             detected; without one the script and then the orientation are detected.
                             1 or 2 (alike): the script is the hint when given, else the detected one,
                             and the orientation is detected with that script's model. */
    uint32_t script_hint; /* 0 (none) or a script id 1..7 */
    uint32_t dpi;         /* resolution of the image, 1..600 */
} orient_params;

typedef struct orient_result
{
    uint32_t rotation_deg; /* 0, 90, 180 or 270: the clockwise angle by which the content is turned
                              from upright */
    uint32_t script_id;    /* a script id 0..8 */
    double orient_conf;    /* confidence of the orientation, 0..100 */
    double script_conf;    /* confidence of the script, 0..100 */
} orient_result;

/*
 * Script and orientation of a packed grey page: `height` rows of `width` bytes.
 * Returns 0 (FALSE) only when the detector's memory cannot be had; otherwise non-zero (TRUE), also
 * for rejected parameters (dpi outside 1..600, width or height outside 1..10,000, mode outside 0..2,
 * script_hint outside 0..7, no pixels) and for a page with too little text: then all four outputs
 * are 0. The four outputs are always written when their pointers are not null.
 * The detector's models are constant, built once on first use: any number of script and
 * orientation calls may run at once, at any resolutions.
 */
ORVANSCANUI_API int ORVANSCANUI_CALL ScriptOrientationDetection(uint32_t width, uint32_t height, uint32_t dpi,
                                                                uint32_t script_hint, uint32_t mode,
                                                                const uint8_t* pixels, uint32_t* rotation_deg,
                                                                uint32_t* script_id, double* orient_conf,
                                                                double* script_conf);

/* As `ScriptOrientationDetection`, on any image. Runs at below-normal thread priority and sets the
 * calling thread's priority to normal before it returns. */
ORVANSCANUI_API int ORVANSCANUI_CALL ScriptOrientationDetectionBitmap(const image_descriptor* image,
                                                                      const orient_params* params,
                                                                      orient_result* result);

/*
 * As `ScriptOrientationDetectionBitmap`, on a JPEG file, decoded reduced to 150 dpi in grey.
 * Returns 0 (FALSE), with `result` untouched, when `params->dpi` is not above 0 (as a signed value),
 * when the file cannot be opened or when it cannot be decoded. Sets the calling thread's priority to
 * normal before it returns.
 */
ORVANSCANUI_API int ORVANSCANUI_CALL ScriptOrientationDetectionJpeg(const wchar_t* jpeg_path,
                                                                    const orient_params* params, orient_result* result);

/* ---- Automatic tone ---------------------------------------------------------------------------- */

#pragma pack(push, 4) /* the record is 60 bytes: its doubles are 4-aligned */
typedef struct autotone_params
{
    uint32_t echo[3];    /* copied unchanged into the result; not interpreted */
    uint8_t unused[28];  /* never read */
    double low_percent;  /* share of all pixels, in percent, counted from level 0 to place the
                            black point */
    double high_percent; /* the white point lies where 100 - high_percent percent of all pixels are
                            counted from level 255 */
    uint8_t white_max;   /* upper bound of the white point */
    uint8_t white_min;   /* lower bound of the white point */
    uint8_t black_max;   /* upper bound of the black point */
    uint8_t black_min;   /* lower bound of the black point */
} autotone_params;
#pragma pack(pop)

typedef struct autotone_result
{
    uint32_t echo[3];   /* the three echo words of the parameters */
    uint8_t curve[256]; /* the tone map: the output level of each input level */
} autotone_result;

/*
 * The tone map of an image, from the first byte of each of its pixels. An empty image and any pixel
 * size above 0 are taken. Runs at below-normal thread priority and sets the calling thread's priority
 * to normal before it returns. Returns 1; on bad input returns 0 and writes nothing.
 */
ORVANSCANUI_API int ORVANSCANUI_CALL AutoToneAnalysisBitmap(const autotone_params* params,
                                                            const image_descriptor* image, uint32_t ignored1,
                                                            uint32_t ignored2, autotone_result* result);

/*
 * The tone map from the caller's 256-bin histogram of grey levels. Leaves the thread's priority alone.
 * Returns 1; on bad input (a null pointer) returns 0 and writes nothing.
 */
ORVANSCANUI_API int ORVANSCANUI_CALL AutoToneAnalysisHistogram(const autotone_params* params,
                                                               const uint32_t histogram[256], uint32_t ignored1,
                                                               uint32_t ignored2, autotone_result* result);

/* ---- Multi-photo detection --------------------------------------------------------------------- */

#define MULTIPHOTO_MAX_REGIONS 41
#define MULTIPHOTO_MAX_POINTS 10000

/* One photo found on the page, in pixels of the image, with the origin at its top-left corner. */
typedef struct multiphoto_region
{
    int32_t x;                                 /* left edge of the upright box around the corners */
    int32_t y;                                 /* top edge of that box */
    int32_t width;                             /* width of that box */
    int32_t height;                            /* height of that box */
    int32_t start_x;                           /* column of the outline's first point */
    int32_t start_y;                           /* row of that point */
    int32_t corners[8];                        /* the rectangle's four corners as (x, y) pairs */
    double angle;                              /* direction of the rectangle's width side, degrees */
    uint32_t point_count;                      /* valid entries of points, at most 10,000 */
    int32_t points[2 * MULTIPHOTO_MAX_POINTS]; /* the outline as (x, y) pairs */
    uint32_t unused;                           /* never written; keeps the records 8-aligned */
} multiphoto_region;

/* The caller provides the whole record (3,282,960 bytes). */
typedef struct multiphoto_result
{
    uint32_t count;  /* regions found, 0..41 */
    uint32_t unused; /* never written */
    multiphoto_region regions[MULTIPHOTO_MAX_REGIONS];
} multiphoto_result;

/*
 * The separate photos lying on one scanned page, each as a turned rectangle with its outline.
 * Always returns 0; `count` says what was found (a page without separate photos gives one region
 * covering it). On bad input `count` is 0 when `result` is not null.
 */
ORVANSCANUI_API int ORVANSCANUI_CALL MultiPhotoDetect(const image_descriptor* image, multiphoto_result* result);

/* ---- Page type --------------------------------------------------------------------------------- */

/* Returns 1 or 2, the page's type; -1 on bad input or failure. */
ORVANSCANUI_API int ORVANSCANUI_CALL getPageType(const image_descriptor* image);

#ifdef __cplusplus
} /* extern "C" */
#endif

/* ---- The records' layout ----------------------------------------------------------------------- */

#if defined(__cplusplus)
#define ORVAN_ANALYSIS_ASSERT(condition, message) static_assert(condition, message)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define ORVAN_ANALYSIS_ASSERT(condition, message) _Static_assert(condition, message)
#endif

#ifdef ORVAN_ANALYSIS_ASSERT
ORVAN_ANALYSIS_ASSERT(sizeof(orient_params) == 12, "orient_params is 12 bytes");
ORVAN_ANALYSIS_ASSERT(sizeof(orient_result) == 24, "orient_result is 24 bytes");
ORVAN_ANALYSIS_ASSERT(offsetof(orient_result, orient_conf) == 8, "orient_conf at 8");
ORVAN_ANALYSIS_ASSERT(offsetof(orient_result, script_conf) == 16, "script_conf at 16");
ORVAN_ANALYSIS_ASSERT(sizeof(skew_settings) == 32, "skew_settings is 32 bytes");
ORVAN_ANALYSIS_ASSERT(sizeof(autotone_params) == 60, "autotone_params is 60 bytes");
ORVAN_ANALYSIS_ASSERT(offsetof(autotone_params, low_percent) == 40, "low_percent at 40");
ORVAN_ANALYSIS_ASSERT(offsetof(autotone_params, high_percent) == 48, "high_percent at 48");
ORVAN_ANALYSIS_ASSERT(offsetof(autotone_params, white_max) == 56, "white_max at 56");
ORVAN_ANALYSIS_ASSERT(offsetof(autotone_params, black_min) == 59, "black_min at 59");
ORVAN_ANALYSIS_ASSERT(sizeof(autotone_result) == 268, "autotone_result is 268 bytes");
ORVAN_ANALYSIS_ASSERT(offsetof(autotone_result, curve) == 12, "curve at 12");
ORVAN_ANALYSIS_ASSERT(offsetof(multiphoto_region, corners) == 24, "corners at 24");
ORVAN_ANALYSIS_ASSERT(offsetof(multiphoto_region, angle) == 56, "angle at 56");
ORVAN_ANALYSIS_ASSERT(offsetof(multiphoto_region, point_count) == 64, "point_count at 64");
ORVAN_ANALYSIS_ASSERT(offsetof(multiphoto_region, points) == 68, "points at 68");
ORVAN_ANALYSIS_ASSERT(sizeof(multiphoto_region) == 80072, "multiphoto_region is 80,072 bytes");
ORVAN_ANALYSIS_ASSERT(offsetof(multiphoto_result, regions) == 8, "regions at 8");
ORVAN_ANALYSIS_ASSERT(sizeof(multiphoto_result) == 3282960, "multiphoto_result is 3,282,960 bytes");
#if UINTPTR_MAX == 0xFFFFFFFFu
ORVAN_ANALYSIS_ASSERT(sizeof(image_descriptor) == 24, "image_descriptor is 24 bytes");
ORVAN_ANALYSIS_ASSERT(offsetof(image_descriptor, pixels) == 20, "pixels at 20");
ORVAN_ANALYSIS_ASSERT(sizeof(skew_buffer_image) == 28, "skew_buffer_image is 28 bytes");
ORVAN_ANALYSIS_ASSERT(offsetof(skew_buffer_image, pixels) == 8, "pixels at 8");
ORVAN_ANALYSIS_ASSERT(offsetof(skew_buffer_image, width) == 16, "width at 16");
ORVAN_ANALYSIS_ASSERT(offsetof(skew_buffer_image, channels) == 24, "channels at 24");
#endif
#undef ORVAN_ANALYSIS_ASSERT
#endif

#endif /* ORVANSCANUI_IMAGEANALYSIS_H */
