// Sequential minimal optimisation for the soft-margin dual
//   minimise 1/2 a'Qa - e'a  subject to 0 <= a <= C, y'a = 0,  Q = y y' K,
// choosing each pair by the maximal violation and the second-order gain, on a kernel matrix
// held whole in memory (the trainer keeps its problems to a few thousand samples).
// Platt's sigmoid is fitted by Newton's method with a line search, on targets corrected for
// the class priors; the decision values come from cross-validation, so the sigmoid sees values
// of samples that the machine did not train on.
#include "smo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

// Gaussian kernel, exp(-gamma * squared distance): 1 for equal vectors, falling towards 0. With
// gamma 0.5 and a squared distance of 2 it is exp(-1), about 0.37. Both pointers must reach at
// least 74 floats.
double rbf(const float* a, const float* b, double gamma)
{
    double sum = 0.0;
    for (int i = 0; i < 74; ++i) {
        const double d = static_cast<double>(a[i]) - b[i];
        sum += d * d;
    }
    return std::exp(-gamma * sum);
}

// Returns one signed coefficient per sample, in the order of `x`, and rho; a sample's decision is
// the kernel sum weighted by the coefficients, minus rho, and above zero means positive. If the
// samples are all of one class, no pair can be formed: the coefficients stay zero and rho becomes
// infinite with the sign that favours that class.
binary_machine train_binary(const std::vector<const float*>& x, const std::vector<int8_t>& positive, double cost,
                            double gamma)
{
    const int n = static_cast<int>(x.size());
    // Grows with the square of the sample count: 4000 samples take 16 million floats, 64 MB.
    std::vector<float> kernel(static_cast<size_t>(n) * n);
    for (int i = 0; i < n; ++i) {
        // The diagonal is exactly 1 for this kernel, and the constant 2.0 in the curvatures below
        // relies on it.
        kernel[static_cast<size_t>(i) * n + i] = 1.0f;
        for (int j = i + 1; j < n; ++j) {
            const auto k = static_cast<float>(rbf(x[i], x[j], gamma));
            kernel[static_cast<size_t>(i) * n + j] = k;
            kernel[static_cast<size_t>(j) * n + i] = k;
        }
    }
    std::vector<double> y(n);
    for (int i = 0; i < n; ++i)
        y[i] = positive[i] ? 1.0 : -1.0;
    std::vector<double> alpha(n, 0.0);
    // Gradient of the objective, Qa - e, which is -1 everywhere while alpha is zero. It is updated
    // after each step, not recomputed.
    std::vector<double> gradient(n, -1.0);
    // Floor for the curvature, which is zero when two samples coincide (kernel 1) and would
    // otherwise be a divisor.
    const double tau = 1e-12;
    const double eps = 1e-3;
    // Exact comparisons are enough, because clipping below assigns exactly `cost` or 0.
    auto upper = [&](int t) { return alpha[t] >= cost; };
    auto lower = [&](int t) { return alpha[t] <= 0.0; };
    // Ends the loop even if it never converges; the alphas reached by then are used.
    const long long limit = std::max<long long>(10000000LL, 100LL * n);
    for (long long iteration = 0; iteration < limit; ++iteration) {
        // First of the pair: the largest -y * gradient among samples whose alpha can still move in
        // the direction of their label, so a positive below `cost` or a negative above 0.
        double gmax = -std::numeric_limits<double>::infinity();
        int i = -1;
        for (int t = 0; t < n; ++t) {
            if (y[t] > 0) {
                if (!upper(t) && -gradient[t] >= gmax) {
                    gmax = -gradient[t];
                    i = t;
                }
            } else if (!lower(t) && gradient[t] >= gmax) {
                gmax = gradient[t];
                i = t;
            }
        }
        if (i < 0)
            break;
        const float* ki = kernel.data() + static_cast<size_t>(i) * n;
        // Largest y * gradient among samples that can move the other way. gmax + gmax2 is the
        // worst violation of the optimality conditions.
        double gmax2 = -std::numeric_limits<double>::infinity();
        double best = std::numeric_limits<double>::infinity();
        int j = -1;
        for (int t = 0; t < n; ++t) {
            const double qit = y[i] * y[t] * ki[t];
            if (y[t] > 0) {
                if (lower(t))
                    continue;
                const double diff = gmax + gradient[t];
                gmax2 = std::max(gmax2, gradient[t]);
                if (diff > 0) {
                    // In both branches the labels cancel and this is 2 - 2K, the squared distance
                    // of the two samples in feature space.
                    double quad = 2.0 - 2.0 * y[i] * qit;
                    if (quad <= 0)
                        quad = tau;
                    // Proportional to the change in the objective if the pair moved without
                    // bounds; the lowest wins. With diff 2, a kernel value of 0.5 gives -4 and one
                    // of 0 gives -2, so the closer sample is taken.
                    const double objective = -(diff * diff) / quad;
                    if (objective <= best) {
                        best = objective;
                        j = t;
                    }
                }
            } else {
                if (upper(t))
                    continue;
                const double diff = gmax - gradient[t];
                gmax2 = std::max(gmax2, -gradient[t]);
                if (diff > 0) {
                    double quad = 2.0 + 2.0 * y[i] * qit;
                    if (quad <= 0)
                        quad = tau;
                    const double objective = -(diff * diff) / quad;
                    if (objective <= best) {
                        best = objective;
                        j = t;
                    }
                }
            }
        }
        // Converged to within `eps`, or no partner improves the objective.
        if (gmax + gmax2 < eps || j < 0)
            break;

        const float* kj = kernel.data() + static_cast<size_t>(j) * n;
        const double qij = y[i] * y[j] * ki[j];
        // Kept because the gradient update needs the change after clipping, not the raw step.
        const double old_i = alpha[i];
        const double old_j = alpha[j];
        // With opposite labels y'a = 0 fixes the difference of the alphas, so both move by the
        // same amount along a diagonal of the box.
        if (y[i] != y[j]) {
            double quad = 2.0 + 2.0 * qij;
            if (quad <= 0)
                quad = tau;
            const double delta = (-gradient[i] - gradient[j]) / quad;
            const double diff = alpha[i] - alpha[j];
            alpha[i] += delta;
            alpha[j] += delta;
            // The sign of `diff` tells which alpha meets a bound first: the smaller one at 0, the
            // larger one at `cost`. With cost 1, alphas 0.8 and 0.5 and a step of 0.4, the raw
            // result 1.2 and 0.9 is pulled back to 1 and 0.7, keeping the difference of 0.3.
            if (diff > 0) {
                if (alpha[j] < 0) {
                    alpha[j] = 0;
                    alpha[i] = diff;
                }
            } else if (alpha[i] < 0) {
                alpha[i] = 0;
                alpha[j] = -diff;
            }
            if (diff > 0) {
                if (alpha[i] > cost) {
                    alpha[i] = cost;
                    alpha[j] = cost - diff;
                }
            } else if (alpha[j] > cost) {
                alpha[j] = cost;
                alpha[i] = cost + diff;
            }
        } else {
            // With equal labels the sum is fixed instead, so one alpha gains what the other loses.
            double quad = 2.0 - 2.0 * qij;
            if (quad <= 0)
                quad = tau;
            const double delta = (gradient[i] - gradient[j]) / quad;
            const double sum = alpha[i] + alpha[j];
            alpha[i] -= delta;
            alpha[j] += delta;
            // A sum above `cost` means the segment ends where an alpha reaches `cost`, otherwise
            // where one reaches 0. With cost 1, alphas 0.9 and 0.6 and a step of -0.3, the raw 1.2
            // and 0.3 become 1 and 0.5.
            if (sum > cost) {
                if (alpha[i] > cost) {
                    alpha[i] = cost;
                    alpha[j] = sum - cost;
                }
            } else if (alpha[j] < 0) {
                alpha[j] = 0;
                alpha[i] = sum;
            }
            if (sum > cost) {
                if (alpha[j] > cost) {
                    alpha[j] = cost;
                    alpha[i] = sum - cost;
                }
            } else if (alpha[i] < 0) {
                alpha[i] = 0;
                alpha[j] = sum;
            }
        }
        // Two alphas changed, so two kernel rows bring the whole gradient up to date in time
        // linear in n.
        const double di = alpha[i] - old_i;
        const double dj = alpha[j] - old_j;
        for (int t = 0; t < n; ++t)
            gradient[t] += y[t] * (y[i] * ki[t] * di + y[j] * kj[t] * dj);
    }

    // At the optimum y * gradient equals rho for an alpha strictly between the bounds. An alpha at
    // a bound limits rho from one side only, and these limits close in on an interval.
    double upper_bound = std::numeric_limits<double>::infinity();
    double lower_bound = -std::numeric_limits<double>::infinity();
    double free_sum = 0.0;
    int free_count = 0;
    for (int t = 0; t < n; ++t) {
        const double yg = y[t] * gradient[t];
        if (upper(t)) {
            if (y[t] < 0)
                upper_bound = std::min(upper_bound, yg);
            else
                lower_bound = std::max(lower_bound, yg);
        } else if (lower(t)) {
            if (y[t] > 0)
                upper_bound = std::min(upper_bound, yg);
            else
                lower_bound = std::max(lower_bound, yg);
        } else {
            ++free_count;
            free_sum += yg;
        }
    }
    binary_machine machine;
    // Averaging over the free samples evens out the remaining error; without any, the middle of
    // the interval is taken.
    machine.rho = free_count > 0 ? free_sum / free_count : (upper_bound + lower_bound) / 2;
    // Samples that do not support the boundary keep a coefficient of exactly 0, which callers test
    // for to skip them.
    machine.coefficients.resize(n);
    for (int t = 0; t < n; ++t)
        machine.coefficients[t] = alpha[t] * y[t];
    return machine;
}

// Fits p = 1 / (1 + exp(a * decision + b)) by minimising cross-entropy. The slope `a` is negative
// when larger decisions speak for the positive class.
sigmoid fit_sigmoid(const std::vector<double>& decisions, const std::vector<int8_t>& positive)
{
    const size_t n = decisions.size();
    double prior1 = 0;
    for (int8_t p : positive)
        prior1 += p ? 1 : 0;
    const double prior0 = static_cast<double>(n) - prior1;
    // Targets stay short of 1 and 0, so perfectly separated data cannot drive the slope to
    // infinity. Three positives give 0.8 and eight negatives give 0.1.
    const double hi = (prior1 + 1.0) / (prior1 + 2.0);
    const double lo = 1.0 / (prior0 + 2.0);
    std::vector<double> target(n);
    for (size_t i = 0; i < n; ++i)
        target[i] = positive[i] ? hi : lo;
    double a = 0.0;
    // Starts from a flat curve at about the share of positives: with 4 positives and 9 negatives b
    // is log 2, so p is 1/3.
    double b = std::log((prior0 + 1.0) / (prior1 + 1.0));
    auto objective = [&](double sa, double sb) {
        double f = 0.0;
        for (size_t i = 0; i < n; ++i) {
            const double z = decisions[i] * sa + sb;
            // Two forms of the same loss, chosen so that exp never gets a positive argument and
            // cannot overflow.
            f += z >= 0 ? target[i] * z + std::log1p(std::exp(-z)) : (target[i] - 1) * z + std::log1p(std::exp(z));
        }
        return f;
    };
    double value = objective(a, b);
    // Added to the diagonal of the Hessian to keep it invertible where the curvature vanishes, as
    // with equal decisions.
    const double sigma = 1e-12;
    for (int iteration = 0; iteration < 100; ++iteration) {
        double h11 = sigma, h22 = sigma, h21 = 0, g1 = 0, g2 = 0;
        for (size_t i = 0; i < n; ++i) {
            const double z = decisions[i] * a + b;
            double p, q;
            // p and q = 1 - p are computed separately, since the subtraction would lose the small
            // one when p is near 1.
            if (z >= 0) {
                p = std::exp(-z) / (1.0 + std::exp(-z));
                q = 1.0 / (1.0 + std::exp(-z));
            } else {
                p = 1.0 / (1.0 + std::exp(z));
                q = std::exp(z) / (1.0 + std::exp(z));
            }
            const double d2 = p * q;
            h11 += decisions[i] * decisions[i] * d2;
            h22 += d2;
            h21 += decisions[i] * d2;
            const double d1 = target[i] - p;
            g1 += decisions[i] * d1;
            g2 += d1;
        }
        if (std::fabs(g1) < 1e-5 && std::fabs(g2) < 1e-5)
            break;
        const double det = h11 * h22 - h21 * h21;
        // Newton direction, from the inverse of the 2 x 2 Hessian written out.
        const double da = -(h22 * g1 - h21 * g2) / det;
        const double db = -(-h21 * g1 + h11 * g2) / det;
        const double gd = g1 * da + g2 * db;
        double step = 1.0;
        bool moved = false;
        // Halves the step from 1 until the loss falls by at least a small part of what the slope
        // `gd` predicts, so a full step that overshoots is not taken. Gives up after 34 tries.
        while (step >= 1e-10) {
            const double na = a + step * da;
            const double nb = b + step * db;
            const double nv = objective(na, nb);
            if (nv < value + 1e-4 * step * gd) {
                a = na;
                b = nb;
                value = nv;
                moved = true;
                break;
            }
            step /= 2.0;
        }
        // No step helps any more; the last accepted a and b stand.
        if (!moved)
            break;
    }
    return {a, b};
}

namespace {

// One class against another as parallel arrays. `x` points into the caller's samples, which must
// outlive this and not be moved.
struct pair_problem
{
    std::vector<int> members; // sample indices
    std::vector<const float*> x;
    std::vector<int8_t> positive;
};

// Class i is the positive side, so a decision above zero speaks for i; vote relies on this.
pair_problem pair_of(const std::vector<dense_sample>& samples, const std::vector<std::vector<int>>& by_class, size_t i,
                     size_t j)
{
    pair_problem problem;
    for (int s : by_class[i]) {
        problem.members.push_back(s);
        problem.x.push_back(samples[static_cast<size_t>(s)].x.data());
        problem.positive.push_back(1);
    }
    for (int s : by_class[j]) {
        problem.members.push_back(s);
        problem.x.push_back(samples[static_cast<size_t>(s)].x.data());
        problem.positive.push_back(0);
    }
    return problem;
}

// `x` must be the list the machine was trained on, in the same order, as coefficients are matched
// by position.
double decision_of(const binary_machine& machine, const std::vector<const float*>& x, const float* sample, double gamma)
{
    double sum = 0.0;
    for (size_t t = 0; t < x.size(); ++t)
        if (machine.coefficients[t] != 0.0)
            sum += machine.coefficients[t] * rbf(x[t], sample, gamma);
    return sum - machine.rho;
}

// Trains five extra machines, each without one fold, and takes that fold's decisions from it.
sigmoid cross_validated_sigmoid(const pair_problem& problem, double cost, double gamma, std::mt19937& rng)
{
    const size_t n = problem.x.size();
    constexpr size_t kFolds = 5;
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<double> decisions(n, 0.0);
    for (size_t fold = 0; fold < kFolds; ++fold) {
        std::vector<const float*> x;
        std::vector<int8_t> positive;
        std::vector<size_t> held;
        for (size_t k = 0; k < n; ++k) {
            // Dealing out the shuffled positions in turns keeps fold sizes within one of each
            // other: 12 samples make 3, 3, 2, 2, 2.
            if (k % kFolds == fold) {
                held.push_back(order[k]);
            } else {
                x.push_back(problem.x[order[k]]);
                positive.push_back(problem.positive[order[k]]);
            }
        }
        const bool both =
            std::count(positive.begin(), positive.end(), 1) > 0 && std::count(positive.begin(), positive.end(), 0) > 0;
        // Without both classes rho would be infinite, and so would the decisions passed to the
        // sigmoid fit. The held samples get 1 or -1 by their label instead.
        if (!both) {
            for (size_t h : held)
                decisions[h] = problem.positive[h] ? 1.0 : -1.0;
            continue;
        }
        const binary_machine machine = train_binary(x, positive, cost, gamma);
        // Stored under the sample's original position, so decisions line up with
        // `problem.positive` again.
        for (size_t h : held)
            decisions[h] = decision_of(machine, x, problem.x[h], gamma);
    }
    return fit_sigmoid(decisions, problem.positive);
}

} // namespace

// Trains one machine for each pair of labels, in the order (0,1), (0,2), ..., (1,2), ...; four
// labels make six. rho, slope and offset follow that order. `labels` must not be empty, since k -
// 1 sizes the coefficient table.
multiclass_machine train_multiclass(const std::vector<dense_sample>& samples, const std::vector<int>& labels,
                                    double cost, double gamma, bool probabilities, std::mt19937& rng)
{
    const size_t k = labels.size();
    std::vector<std::vector<int>> by_class(k);
    for (size_t s = 0; s < samples.size(); ++s)
        for (size_t c = 0; c < k; ++c)
            if (samples[s].label == labels[c])
                by_class[c].push_back(static_cast<int>(s));

    multiclass_machine machine;
    machine.labels = labels;
    machine.gamma = gamma;
    // A sample takes part in k - 1 pairs, one against each other class, so k - 1 rows hold all its
    // coefficients.
    std::vector<std::vector<double>> coefficient_of_sample(k - 1, std::vector<double>(samples.size(), 0.0));
    std::vector<char> is_vector(samples.size(), 0);
    for (size_t i = 0; i < k; ++i) {
        for (size_t j = i + 1; j < k; ++j) {
            const pair_problem problem = pair_of(samples, by_class, i, j);
            const binary_machine pair = train_binary(problem.x, problem.positive, cost, gamma);
            machine.rho.push_back(pair.rho);
            for (size_t t = 0; t < problem.members.size(); ++t) {
                if (pair.coefficients[t] == 0.0)
                    continue;
                const auto s = static_cast<size_t>(problem.members[t]);
                is_vector[s] = 1;
                // The row is the opposing class, counted without the sample's own. With three
                // classes, a sample of class 1 has its coefficient against class 0 in row 0 and
                // against class 2 in row 1.
                coefficient_of_sample[problem.positive[t] ? j - 1 : i][s] = pair.coefficients[t];
            }
            // This draws from `rng`, so asking for probabilities changes whatever is drawn
            // afterwards.
            if (probabilities) {
                const sigmoid fitted = cross_validated_sigmoid(problem, cost, gamma, rng);
                machine.slope.push_back(fitted.slope);
                machine.offset.push_back(fitted.offset);
            }
        }
    }
    // Runs after all pairs, because a sample is kept if any one of them uses it. Vectors are
    // grouped by class in label order, which lets vote find a class's block from the counts alone.
    for (size_t c = 0; c < k; ++c) {
        int count = 0;
        for (int s : by_class[c]) {
            if (!is_vector[static_cast<size_t>(s)])
                continue;
            machine.vector_index.push_back(s);
            ++count;
        }
        machine.vectors_per_class.push_back(count);
    }
    // Columns follow `vector_index`; a vector that a pair does not use has 0 there.
    machine.coefficients.assign(k - 1, std::vector<double>());
    for (size_t r = 0; r + 1 < k; ++r)
        for (int s : machine.vector_index)
            machine.coefficients[r].push_back(coefficient_of_sample[r][static_cast<size_t>(s)]);
    return machine;
}

// `training` must be the very list the machine was trained on, as the machine stores indices into
// it and not the vectors.
int vote(const multiclass_machine& machine, const std::vector<dense_sample>& training, const float* x)
{
    const size_t k = machine.labels.size();
    // Computed once per vector and shared by all the pairs it appears in.
    std::vector<double> kernel(machine.vector_index.size());
    for (size_t v = 0; v < kernel.size(); ++v)
        kernel[v] = rbf(training[static_cast<size_t>(machine.vector_index[v])].x.data(), x, machine.gamma);
    // First vector of each class: counts of 3, 2 and 4 give 0, 3 and 5.
    std::vector<int> start(k, 0);
    for (size_t c = 1; c < k; ++c)
        start[c] = start[c - 1] + machine.vectors_per_class[c - 1];
    std::vector<int> votes(k, 0);
    size_t pair = 0;
    for (size_t i = 0; i < k; ++i) {
        for (size_t j = i + 1; j < k; ++j) {
            double sum = 0.0;
            // Reads the rows as train_multiclass filled them: j - 1 for vectors of class i, i for
            // those of class j.
            for (int v = start[i]; v < start[i] + machine.vectors_per_class[i]; ++v)
                sum += machine.coefficients[j - 1][static_cast<size_t>(v)] * kernel[static_cast<size_t>(v)];
            for (int v = start[j]; v < start[j] + machine.vectors_per_class[j]; ++v)
                sum += machine.coefficients[i][static_cast<size_t>(v)] * kernel[static_cast<size_t>(v)];
            // A decision of exactly zero goes to j. `pair` has to advance in the order of training
            // to meet the right rho.
            ++votes[sum - machine.rho[pair] > 0 ? i : j];
            ++pair;
        }
    }
    // max_element returns the first maximum, so a tie goes to the label listed earliest.
    return machine.labels[static_cast<size_t>(std::max_element(votes.begin(), votes.end()) - votes.begin())];
}

// Share of samples labelled correctly by machines that did not train on them. Needs at least one
// sample and one fold, as both are divisors.
double cross_validate(const std::vector<dense_sample>& samples, const std::vector<int>& labels, double cost,
                      double gamma, int folds, std::mt19937& rng)
{
    std::vector<size_t> order(samples.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<int> fold_of(samples.size());
    for (size_t k = 0; k < order.size(); ++k)
        fold_of[order[k]] = static_cast<int>(k % static_cast<size_t>(folds));
    // Whole groups to the folds in turns, in a shuffled order.
    std::vector<int> groups;
    // A negative group marks a sample that belongs to none.
    for (const dense_sample& sample : samples)
        if (sample.group >= 0)
            groups.push_back(sample.group);
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    // Related samples on both sides of a split would make the score too good, so with enough
    // groups this replaces the assignment by sample. Ten groups in five folds make two groups
    // each.
    if (groups.size() >= static_cast<size_t>(folds)) {
        std::shuffle(groups.begin(), groups.end(), rng);
        for (size_t s = 0; s < samples.size(); ++s)
            fold_of[s] =
                static_cast<int>(std::find(groups.begin(), groups.end(), samples[s].group) - groups.begin()) % folds;
    }
    size_t right = 0;
    for (int fold = 0; fold < folds; ++fold) {
        std::vector<dense_sample> train;
        std::vector<const dense_sample*> test;
        for (size_t s : order) {
            if (fold_of[s] == fold)
                test.push_back(&samples[s]);
            else
                train.push_back(samples[s]);
        }
        // No sigmoids here: vote does not read them, and they would cost five more trainings per
        // pair.
        const multiclass_machine machine = train_multiclass(train, labels, cost, gamma, false, rng);
        for (const dense_sample* sample : test)
            if (vote(machine, train, sample->x.data()) == sample->label)
                ++right;
    }
    return static_cast<double>(right) / static_cast<double>(samples.size());
}
