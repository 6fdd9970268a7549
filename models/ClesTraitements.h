#pragma once
// The keys ("NomCle" of their configuration) of the processing steps of a dossier's QRB files,
// and a free key for a new step whose key another file already gives to one of its steps.
#include <map>
#include <string>
#include <string_view>

// Upper-case key → the first file holding a step of that key (FormeRelative of its path), for
// every QRB file of the open dossier's configuration folder (sub-folders included) but `exclu` (a
// full path; compared by their relative forms, case-insensitive). A file that does not load adds
// nothing; empty without an open dossier.
using TClesTraitements = std::map<std::string, std::string>;
TClesTraitements ClesTraitementsDossier(const std::string& exclu);

// `cle` followed by "_2", "_3", …: the first whose upper case `prises` does not hold.
std::string CleLibre(std::string_view cle, const TClesTraitements& prises);
