// Support-vector prediction with an RBF kernel: one-against-one votes, and probabilities from
// one sigmoid for each pair of classes combined by pairwise coupling. Nothing is allocated here:
// the caller hands in the scratch, which bounds a model to 16 classes and 4096 support vectors.
// Features are scaled linearly between each model's stored minimum and maximum.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kFeatureCount = 74;
constexpr int kNodesPerVector = kFeatureCount + 1;
constexpr int kMaxClasses = 16;
// The trainer's measurement of models free of the tables' budget builds with more room
// (tools/trainer/CMakeLists.txt); the library's own tables stay within 4096 a model.
#ifdef ORVAN_ORIENT_MAX_VECTORS
constexpr int kMaxVectors = ORVAN_ORIENT_MAX_VECTORS;
#else
constexpr int kMaxVectors = 4096;
#endif
constexpr int kMaxDecisions = 240;

struct svm_node
{
    int32_t index; // 1..74; -1 ends a vector
    double value;
};

struct classifier_model
{
    int32_t model_kind;  // 0: classification
    int32_t kernel_kind; // 2: RBF
    double gamma;
    int32_t class_count;
    int32_t vector_count;
    const svm_node* vectors;           // vector_count rows of kNodesPerVector nodes
    const double* const* coefficients; // class_count - 1 rows of vector_count
    const double* bias;                // one a class pair, pairs (i, j) with i < j in order
    const double* sigmoid_slope;       // as bias
    const double* sigmoid_offset;      // as bias
    const int32_t* label;              // class_count labels
    const int32_t* vectors_per_class;  // class_count counts, in the order of vectors
    const double* scale;               // lower, upper, then (minimum, maximum) for features 1..74
};

struct classifier_scratch
{
    double decision_values[kMaxDecisions];
    int32_t class_start[kMaxClasses];
    int32_t votes[kMaxClasses];
    double kernel_values[kMaxVectors];
    double pairwise[kMaxClasses][kMaxClasses];
    double probabilities[kMaxClasses];
    double coupling_matrix[kMaxClasses][kMaxClasses];
    double coupling_vector[kMaxClasses];
};

// Scales 74 integer features into a sparse vector of at most kNodesPerVector nodes.
void classifier_scale_features(const int32_t* features, svm_node* nodes, const double* scale);

double classifier_rbf_kernel(const svm_node* a, const svm_node* b, double gamma);

// The label with the most votes (the first on a tie); fills the decision values.
int32_t classifier_vote(const classifier_model& model, const svm_node* nodes, double* decision_values,
                        classifier_scratch& scratch);

// The label of the largest coupled probability, and that probability.
int32_t classifier_predict(const classifier_model& model, const svm_node* nodes, classifier_scratch& scratch,
                           double* probability);

// Pairwise coupling of k classes' pairwise probabilities (pairwise[i][j]: class i against j).
void couple_probabilities(int k, const double (*pairwise)[kMaxClasses], double* probabilities,
                          classifier_scratch& scratch);

// Whether the model fits the scratch; a model that does not is never used.
bool classifier_model_fits(const classifier_model& model);
