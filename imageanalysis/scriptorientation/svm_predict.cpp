// Support-vector prediction. The decision value of the pair (i, j) is
//   sum over class i's vectors of coefficients[j - 1] x kernel
// + sum over class j's vectors of coefficients[i] x kernel - bias;
// positive votes for i. A pair's probability is Platt's sigmoid of its decision value, and the
// pairs are coupled by the fixed-point method that minimises the squared disagreement.
#include "scriptorientation/svm_predict.h"

#include <cmath>
#include <cstdio>

// Integer features are scaled into a sparse list of nodes, which is compared with every support
// vector through the RBF kernel. The kernel values give one decision value for each pair of
// classes, and these end either in a vote or, through sigmoids and coupling, in one probability
// per class. Sparse lists must be in ascending index order and end with index -1, since the kernel
// walks two of them side by side. Intermediate values live in the caller's scratch, so concurrent
// predictions need separate ones, and a model should pass classifier_model_fits before it is used.
void classifier_scale_features(const int32_t* features, svm_node* nodes, const double* scale)
{
    const double lower = scale[0];
    const double upper = scale[1];
    int out = 0;
    for (int i = 0; i < kFeatureCount; ++i) {
        const double minimum = scale[2 + 2 * i];
        const double maximum = scale[3 + 2 * i];
        // A feature that is constant in the model's range says nothing, and its range of zero
        // would be a divisor below.
        if (minimum == maximum)
            continue;
        const double value = features[i];
        double scaled;
        // The end points are set exactly, free of rounding. Values outside the range are not
        // clamped: with bounds -1 and 1 and a range of 0 to 50, 75 becomes -1 + 2 * 75 / 50 = 2.
        if (value == minimum)
            scaled = lower;
        else if (value == maximum)
            scaled = upper;
        else
            scaled = lower + (upper - lower) * (value - minimum) / (maximum - minimum);
        // Zeros are left out because the kernel treats a missing index as zero.
        if (scaled != 0.0)
            nodes[out++] = svm_node{i + 1, scaled};
    }
    nodes[out] = svm_node{-1, 0.0};
}

// An index found in only one list counts with its full square. For {1: 1, 3: 2} and {1: 0.5, 2: 1}
// the sum is 0.25 + 1 + 4 = 5.25. Equal vectors give 1, and the result falls towards 0 with
// distance.
double classifier_rbf_kernel(const svm_node* a, const svm_node* b, double gamma)
{
    double sum = 0.0;
    while (a->index != -1 && b->index != -1) {
        if (a->index == b->index) {
            const double d = a->value - b->value;
            sum += d * d;
            ++a;
            ++b;
        } else if (a->index < b->index) {
            sum += a->value * a->value;
            ++a;
        } else {
            sum += b->value * b->value;
            ++b;
        }
    }
    for (; a->index != -1; ++a)
        sum += a->value * a->value;
    for (; b->index != -1; ++b)
        sum += b->value * b->value;
    return std::exp(-gamma * sum);
}

// An empty model passes this test, so predict checks for zero vectors separately. At the limit of
// 16 classes there are 120 pairs, within kMaxDecisions.
bool classifier_model_fits(const classifier_model& model)
{
    const int k = model.class_count;
    return k >= 1 && k <= kMaxClasses && model.vector_count >= 0 && model.vector_count <= kMaxVectors &&
           k * (k - 1) / 2 <= kMaxDecisions;
}

namespace {

void decision_values_of(const classifier_model& model, const svm_node* nodes, double* decision_values,
                        classifier_scratch& scratch)
{
    const int k = model.class_count;
    // Each kernel value is computed once and then shared by all pairs.
    for (int v = 0; v < model.vector_count; ++v)
        scratch.kernel_values[v] =
            classifier_rbf_kernel(nodes, model.vectors + static_cast<size_t>(v) * kNodesPerVector, model.gamma);
    // Vectors are grouped by class, so running totals give the starts: counts of 3, 5 and 2 start
    // at 0, 3 and 8.
    scratch.class_start[0] = 0;
    for (int c = 1; c < k; ++c)
        scratch.class_start[c] = scratch.class_start[c - 1] + model.vectors_per_class[c - 1];
    int pair = 0;
    for (int i = 0; i < k; ++i) {
        for (int j = i + 1; j < k; ++j) {
            double sum = 0.0;
            // A vector has one coefficient for each other class, with its own class skipped. For
            // the pair (0, 2), class 0's vectors use row 1 and class 2's vectors use row 0.
            const double* coef_i = model.coefficients[j - 1];
            const double* coef_j = model.coefficients[i];
            for (int v = scratch.class_start[i]; v < scratch.class_start[i] + model.vectors_per_class[i]; ++v)
                sum += coef_i[v] * scratch.kernel_values[v];
            for (int v = scratch.class_start[j]; v < scratch.class_start[j] + model.vectors_per_class[j]; ++v)
                sum += coef_j[v] * scratch.kernel_values[v];
            decision_values[pair] = sum - model.bias[pair];
            ++pair;
        }
    }
}

double sigmoid_probability(double decision, double slope, double offset)
{
    const double z = decision * slope + offset;
    // Both forms equal 1 / (1 + exp(z)); choosing by sign keeps the exponent at or below zero, so
    // exp cannot overflow.
    const double r = z >= 0.0 ? std::exp(-z) / (1.0 + std::exp(-z)) : 1.0 / (1.0 + std::exp(z));
    constexpr double kSmallest = 1e-7;
    // Keeping r away from 0 and 1 keeps the diagonal of the coupling matrix above zero, and
    // couple_probabilities divides by it.
    return r < kSmallest ? kSmallest : (r > 1.0 - kSmallest ? 1.0 - kSmallest : r);
}

} // namespace

int32_t classifier_vote(const classifier_model& model, const svm_node* nodes, double* decision_values,
                        classifier_scratch& scratch)
{
    const int k = model.class_count;
    if (k < 2)
        return model.label[0];
    decision_values_of(model, nodes, decision_values, scratch);
    for (int c = 0; c < k; ++c)
        scratch.votes[c] = 0;
    int pair = 0;
    // A decision value of exactly 0 votes for j. With three classes and values 0.4, -0.2 and 1.1,
    // the votes go to 0, 2 and 1, a tie that the first class wins.
    for (int i = 0; i < k; ++i)
        for (int j = i + 1; j < k; ++j)
            ++scratch.votes[decision_values[pair++] > 0.0 ? i : j];
    int best = 0;
    for (int c = 1; c < k; ++c)
        if (scratch.votes[c] > scratch.votes[best])
            best = c;
    return model.label[best];
}

void couple_probabilities(int k, const double (*pairwise)[kMaxClasses], double* probabilities,
                          classifier_scratch& scratch)
{
    auto& q = scratch.coupling_matrix;
    double* qp = scratch.coupling_vector;
    const int iteration_limit = k > 100 ? k : 100;
    for (int t = 0; t < k; ++t) {
        probabilities[t] = 1.0 / k;
        q[t][t] = 0.0;
        for (int j = 0; j < t; ++j) {
            q[t][t] += pairwise[j][t] * pairwise[j][t];
            // The matrix is symmetric, and row j was filled in an earlier pass because j is below
            // t.
            q[t][j] = q[j][t];
        }
        for (int j = t + 1; j < k; ++j) {
            q[t][t] += pairwise[j][t] * pairwise[j][t];
            q[t][j] = -pairwise[j][t] * pairwise[t][j];
        }
    }
    const double tolerance = 0.005 / k;
    int iteration = 0;
    for (; iteration < iteration_limit; ++iteration) {
        double pqp = 0.0;
        for (int t = 0; t < k; ++t) {
            qp[t] = 0.0;
            for (int j = 0; j < k; ++j)
                qp[t] += q[t][j] * probabilities[j];
            pqp += probabilities[t] * qp[t];
        }
        double largest_error = 0.0;
        for (int t = 0; t < k; ++t) {
            // At the solution all entries of qp equal pqp, so the largest gap measures how far off
            // the estimate is. For two classes with r = 0.8 the solution is 0.8 and 0.2, where
            // both entries are 0.
            const double error = std::fabs(qp[t] - pqp);
            if (error > largest_error)
                largest_error = error;
        }
        if (largest_error < tolerance)
            break;
        for (int t = 0; t < k; ++t) {
            const double diff = (-qp[t] + pqp) / q[t][t];
            probabilities[t] += diff;
            // This must come before the loop, which overwrites qp[t]. Dividing by 1 + diff keeps
            // the probabilities summing to 1, and updating qp in place saves a full matrix product
            // for each class.
            pqp = (pqp + diff * (diff * q[t][t] + 2 * qp[t])) / (1 + diff) / (1 + diff);
            for (int j = 0; j < k; ++j) {
                qp[j] = (qp[j] + diff * q[t][j]) / (1 + diff);
                probabilities[j] /= (1 + diff);
            }
        }
    }
    // The last estimate is still used after this message.
    if (iteration >= iteration_limit)
        std::printf("Pairwise coupling did not converge\n");
}

int32_t classifier_predict(const classifier_model& model, const svm_node* nodes, classifier_scratch& scratch,
                           double* probability)
{
    const int k = model.class_count;
    if (k < 2) {
        *probability = 1.0;
        return model.label[0];
    }
    decision_values_of(model, nodes, scratch.decision_values, scratch);
    int pair = 0;
    for (int i = 0; i < k; ++i) {
        for (int j = i + 1; j < k; ++j) {
            const double r = sigmoid_probability(scratch.decision_values[pair], model.sigmoid_slope[pair],
                                                 model.sigmoid_offset[pair]);
            scratch.pairwise[i][j] = r;
            scratch.pairwise[j][i] = 1.0 - r;
            ++pair;
        }
    }
    // The diagonal of pairwise is never set, and the coupling does not read it.
    couple_probabilities(k, scratch.pairwise, scratch.probabilities, scratch);
    // The winner is chosen by coupled probability, so it can differ from the label classifier_vote
    // gives for the same input.
    int best = 0;
    for (int c = 1; c < k; ++c)
        if (scratch.probabilities[c] > scratch.probabilities[best])
            best = c;
    *probability = scratch.probabilities[best];
    return model.label[best];
}
