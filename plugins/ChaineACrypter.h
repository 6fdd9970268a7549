#pragma once
// The scrambled form of a parameter that the server SDK takes only scrambled (an FTP login or
// password): 8 random characters, the text scrambled with filler, 7 random characters.
#include <string>

std::string ComposeChaineCryptee(const std::string& clair);
