// Training of soft-margin support-vector classifiers with an RBF kernel, by sequential minimal
// optimisation with second-order working-set selection, and Platt's sigmoid fitted to
// decision values. Samples are dense vectors of scaled features.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

struct dense_sample
{
    std::vector<float> x;
    int label;
    int group = -1; // samples of one group (a font family) share a fold in cross-validation; -1: none
};

struct binary_machine
{
    std::vector<double> coefficients; // alpha x y for each training sample (0 for non-vectors)
    double rho = 0.0;                 // decision = sum coefficient x kernel - rho
};

// Trains class +1 (positive[i] true) against class -1.
binary_machine train_binary(const std::vector<const float*>& x, const std::vector<int8_t>& positive, double cost,
                            double gamma);

double rbf(const float* a, const float* b, double gamma);

struct sigmoid
{
    double slope;
    double offset;
};

// Fits P(positive | f) = 1 / (1 + exp(slope f + offset)) to decision values f.
sigmoid fit_sigmoid(const std::vector<double>& decisions, const std::vector<int8_t>& positive);

// One-against-one model over classes in the given label order.
struct multiclass_machine
{
    std::vector<int> labels;
    double gamma = 0.0;
    std::vector<int> vector_index; // training samples that are support vectors, grouped by class
    std::vector<int> vectors_per_class;
    std::vector<std::vector<double>> coefficients; // class_count - 1 rows over vector_index
    std::vector<double> rho;                       // one a pair
    std::vector<double> slope;
    std::vector<double> offset;
};

multiclass_machine train_multiclass(const std::vector<dense_sample>& samples, const std::vector<int>& labels,
                                    double cost, double gamma, bool probabilities, std::mt19937& rng);

// The label that one-against-one votes give the sample.
int vote(const multiclass_machine& machine, const std::vector<dense_sample>& training, const float* x);

// Accuracy of cross-validation with the given folds. When the samples have groups, each group
// is held out whole, so the accuracy is that on groups the machine has not seen.
double cross_validate(const std::vector<dense_sample>& samples, const std::vector<int>& labels, double cost,
                      double gamma, int folds, std::mt19937& rng);
