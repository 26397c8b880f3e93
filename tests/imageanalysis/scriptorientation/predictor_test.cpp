// The support-vector predictor on small hand-made models, and the packing of the model tables.
#include "scriptorientation/orient_models.h"
#include "scriptorientation/svm_predict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<double> scale_table()
{
    std::vector<double> scale = {-1.0, 1.0};
    for (int i = 0; i < kFeatureCount; ++i) {
        scale.push_back(0.0);
        scale.push_back(i == 5 ? 0.0 : 100.0); // feature 6 never varies
    }
    return scale;
}

TEST(Predictor, ScalingMapsTheRangeToMinusOneAndOneAndLeavesConstantFeaturesOut)
{
    const std::vector<double> scale = scale_table();
    int32_t features[kFeatureCount] = {};
    features[0] = 100; // maximum
    features[1] = 50;  // middle: 0, left out
    features[2] = 25;
    features[5] = 0; // constant feature
    svm_node nodes[kNodesPerVector];
    classifier_scale_features(features, nodes, scale.data());
    EXPECT_EQ(nodes[0].index, 1);
    EXPECT_EQ(nodes[0].value, 1.0);
    EXPECT_EQ(nodes[1].index, 3);
    EXPECT_EQ(nodes[1].value, -0.5);
    EXPECT_EQ(nodes[2].index, 4); // 0 is the minimum: -1
    EXPECT_EQ(nodes[2].value, -1.0);
    EXPECT_EQ(nodes[3].index, 5);
    EXPECT_EQ(nodes[4].index, 7); // feature 6 skipped
    EXPECT_EQ(nodes[kFeatureCount - 2].index, -1);
}

TEST(Predictor, KernelCountsIndicesMissingFromEitherVector)
{
    const svm_node a[] = {{1, 1.0}, {3, 2.0}, {-1, 0.0}};
    const svm_node b[] = {{2, 1.0}, {3, 1.0}, {-1, 0.0}};
    EXPECT_NEAR(classifier_rbf_kernel(a, b, 0.5), std::exp(-0.5 * 3.0), 1e-12);
}

// A model over the feature vector's first index: one support vector a class.
struct tiny_model
{
    std::vector<svm_node> vectors;
    std::vector<double> coefficient_values;
    std::vector<const double*> rows;
    std::vector<double> bias, slope, offset;
    std::vector<int32_t> labels, counts;
    std::vector<double> scale = scale_table();
    classifier_model model{};

    tiny_model(int classes, const std::vector<double>& biases, double sigmoid_slope, double sigmoid_offset)
    {
        for (int c = 0; c < classes; ++c) {
            vectors.push_back({1, 0.1 * c});
            for (int i = 1; i < kNodesPerVector; ++i)
                vectors.push_back({-1, 0.0});
            labels.push_back(10 + c);
            counts.push_back(1);
        }
        coefficient_values.assign(static_cast<size_t>(classes) * static_cast<size_t>(classes - 1), 0.0);
        for (int r = 0; r + 1 < classes; ++r)
            rows.push_back(coefficient_values.data() + static_cast<ptrdiff_t>(r) * classes);
        bias = biases;
        slope.assign(bias.size(), sigmoid_slope);
        offset.assign(bias.size(), sigmoid_offset);
        model = classifier_model{0,           2,           1.0,          classes,       classes,       vectors.data(),
                                 rows.data(), bias.data(), slope.data(), offset.data(), labels.data(), counts.data(),
                                 scale.data()};
    }
};

TEST(Predictor, TwoClassProbabilityComesThroughTheCoupling)
{
    // Decision value 1 (bias -1, no vectors count); sigmoid of z = -ln 9 gives 0.9 to the first class.
    tiny_model tiny(2, {-1.0}, -std::log(9.0), 0.0);
    const svm_node nodes[] = {{-1, 0.0}};
    classifier_scratch scratch{};
    double probability = 0.0;
    EXPECT_EQ(classifier_predict(tiny.model, nodes, scratch, &probability), 10);
    EXPECT_NEAR(probability, 0.9, 1e-3);
}

TEST(Predictor, VoteTieGoesToTheEarliestLabel)
{
    // Pairs (0,1) (0,2) (0,3) (1,2) (1,3) (2,3): 0 beats 1, 2 beats 0, 1 beats 2, all beat 3.
    tiny_model tiny(4, {-1.0, 1.0, -1.0, -1.0, -1.0, -1.0}, -1.0, 0.0);
    const svm_node nodes[] = {{-1, 0.0}};
    classifier_scratch scratch{};
    double decisions[kMaxDecisions];
    EXPECT_EQ(classifier_vote(tiny.model, nodes, decisions, scratch), 10);
    EXPECT_EQ(decisions[1], -1.0);
}

TEST(Predictor, CouplingOfConsistentPairsRecoversTheClassProbabilities)
{
    const double p[3] = {0.6, 0.3, 0.1};
    double pairwise[kMaxClasses][kMaxClasses] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != j)
                pairwise[i][j] = p[i] / (p[i] + p[j]);
    classifier_scratch scratch{};
    double out[kMaxClasses];
    couple_probabilities(3, pairwise, out, scratch);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(out[i], p[i], 0.01);
}

// The tables hold a support vector as one character a feature; every value the trainer can write
// must come back as itself, in characters that a string literal takes without an escape up to '~'.
TEST(ModelTables, EveryPackedFeatureValueComesBackFromItsCharacter)
{
    int previous = -1;
    for (int value = 0; value <= kLargestPackedFeature; ++value) {
        const unsigned char c = character_of_feature(value);
        EXPECT_GT(c, previous) << value;
        EXPECT_TRUE(c != '"' && c != '?' && c != '\\') << value;
        EXPECT_EQ(feature_from_character(c), value);
        previous = c;
    }
    EXPECT_EQ(character_of_feature(0), ' ');
    EXPECT_EQ(character_of_feature(kLargestPackedFeature), 255);
}

} // namespace
