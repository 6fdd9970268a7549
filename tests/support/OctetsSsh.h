#pragma once
// The wire forms of SSH and SFTP that tests craft packets with: big-endian integers, and a
// string after its length.
#include <cstdint>
#include <string>

namespace vttest {

inline std::string EntierSsh(uint32_t v)
{
    std::string octets;
    for (const int decalage : {24, 16, 8, 0})
        octets += static_cast<char>((v >> decalage) & 0xFF);
    return octets;
}

inline std::string Entier64Ssh(uint64_t v)
{
    return EntierSsh(static_cast<uint32_t>(v >> 32)) + EntierSsh(static_cast<uint32_t>(v));
}

inline std::string ChaineSsh(const std::string& s)
{
    std::string octets = EntierSsh(static_cast<uint32_t>(s.size()));
    octets.append(s);
    return octets;
}

} // namespace vttest
