// The generator that a renderer draws every choice of its pages from, with the three kinds of
// draw that setting a page makes. One seed repeats the pages; the text and the layout of a page
// share it, so the order of their draws is part of what a seed renders.
#pragma once

#include <cstdint>
#include <random>

struct sample_random
{
    explicit sample_random(uint32_t seed) : engine(seed) {}

    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(engine); }
    int Integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(engine); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    std::mt19937 engine;
};
