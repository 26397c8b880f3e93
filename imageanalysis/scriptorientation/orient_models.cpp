// Expands the trainer's compact tables into model descriptors, once per resolution.
#include "scriptorientation/orient_models.h"

#include <memory>
#include <vector>

namespace {

#include "scriptorientation/orient_model_tables.inc"

// Owns what one descriptor points into.
struct expanded_model
{
    // Rows of kNodesPerVector nodes lie end to end, so vector v starts at v * kNodesPerVector
    // however few nodes it uses.
    std::vector<svm_node> vectors;
    std::vector<double> coefficient_values;
    std::vector<const double*> coefficient_rows;
};

// The descriptors in set point into the vectors in storage, so both must live equally long. A
// plain copy would still point into the original's buffers.
struct expanded_set
{
    classifier_model_set set{};
    expanded_model storage[model_slot_count];
};

// Pointers are taken only after each vector has its final size, since growing it later could move
// its buffer and leave the descriptor dangling. Bias, sigmoids, labels, counts and scale are not
// copied but point at the constant tables.
void expand(const compact_model& compact, classifier_model& model, expanded_model& storage)
{
    const int vectors = compact.vector_count;
    const int rows = compact.class_count > 1 ? compact.class_count - 1 : 0;
    storage.vectors.assign(static_cast<size_t>(vectors) * kNodesPerVector, svm_node{-1, 0.0});
    for (int v = 0; v < vectors; ++v) {
        int32_t features[kFeatureCount];
        // Reading through unsigned char keeps codes above 127 from turning negative where char is
        // signed.
        const auto* packed =
            reinterpret_cast<const unsigned char*>(compact.vectors) + static_cast<size_t>(v) * kFeatureCount;
        for (int i = 0; i < kFeatureCount; ++i)
            features[i] = feature_from_character(packed[i]);
        // Support vectors pass through the same scaling as a page's features; otherwise the kernel
        // would compare distances on different scales.
        classifier_scale_features(features, storage.vectors.data() + static_cast<size_t>(v) * kNodesPerVector,
                                  compact.scale);
    }
    storage.coefficient_values.assign(compact.coefficients, compact.coefficients + static_cast<size_t>(rows) * vectors);
    storage.coefficient_rows.resize(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        storage.coefficient_rows[r] = storage.coefficient_values.data() + static_cast<size_t>(r) * vectors;

    model.model_kind = 0;
    model.kernel_kind = 2;
    model.gamma = compact.gamma;
    model.class_count = compact.class_count;
    model.vector_count = vectors;
    model.vectors = storage.vectors.data();
    model.coefficients = storage.coefficient_rows.data();
    model.bias = compact.bias;
    model.sigmoid_slope = compact.sigmoid_slope;
    model.sigmoid_offset = compact.sigmoid_offset;
    model.label = compact.labels;
    model.vectors_per_class = compact.vectors_per_class;
    model.scale = compact.scale;
}

std::unique_ptr<expanded_set> expand_set(model_resolution resolution)
{
    auto expanded = std::make_unique<expanded_set>();
    const compact_model* tables = compact_models(resolution);
    for (int slot = 0; slot < model_slot_count; ++slot)
        expand(tables[slot], expanded->set.models[slot], expanded->storage[slot]);
    return expanded;
}

} // namespace

const compact_model* compact_models(model_resolution resolution)
{
    return resolution == model_resolution::dpi150 ? kModels150 : kModels300;
}

// The first call expands both resolutions, whichever is asked for. Initialisation of local statics
// is thread-safe, and afterwards the sets are only read, so the returned reference can be shared
// between threads.
const classifier_model_set& classifier_models(model_resolution resolution)
{
    static const std::unique_ptr<expanded_set> set_150 = expand_set(model_resolution::dpi150);
    static const std::unique_ptr<expanded_set> set_300 = expand_set(model_resolution::dpi300);
    return resolution == model_resolution::dpi150 ? set_150->set : set_300->set;
}
