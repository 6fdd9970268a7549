/*
 * Converts numbers to text and back with std::to_chars and std::from_chars, which ignore the
 * process locale. Both readers trim blanks and one leading "+", then accept the text only when the
 * conversion consumes all of it. The variants with a default wrap these readers and put the
 * caller's value in place of a refusal.
 */
#include "platform/Nombres.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace plat {

namespace {
std::string_view SansEspaces(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}
} // namespace

std::string FormateReelFixe(double v, int decimales)
{
    // With at most 30 decimals, the largest double takes a sign, 309 digits, a point and 30
    // decimals: 341 bytes, which fit the 400 of the buffer.
    if (decimales < 0)
        decimales = 0;
    if (decimales > 30)
        decimales = 30;
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimales);
    if (r.ec != std::errc())
        return "0";
    return std::string(buf, r.ptr);
}

std::string FormateReelCourt(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    if (r.ec != std::errc())
        return "0";
    return std::string(buf, r.ptr);
}

std::string FormateEntier(long long v)
{
    return std::to_string(v);
}

std::optional<long long> LitEntier(std::string_view s)
{
    s = SansEspaces(s);
    // from_chars refuses a leading "+", so it is removed first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return std::nullopt;
    long long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

std::optional<double> LitReel(std::string_view s)
{
    s = SansEspaces(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return std::nullopt;
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars reads "inf" and "nan" without error; isfinite turns them away.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

long long LitEntierDefaut(std::string_view s, long long defaut)
{
    auto v = LitEntier(s);
    return v ? *v : defaut;
}

double LitReelDefaut(std::string_view s, double defaut)
{
    auto v = LitReel(s);
    return v ? *v : defaut;
}

} // namespace plat
