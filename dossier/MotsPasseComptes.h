#pragma once
// Stored form of the passwords of the dossier's sites and e-mail accounts: fifteen random
// characters, the password scrambled with BrouilleAvecBourrage, twenty-two random characters.
// Each framing draws new random characters.
#include <string>

inline constexpr int CadreAvantMotPasseCompte = 15;
inline constexpr int CadreApresMotPasseCompte = 22;

// The framed, scrambled form of `clair` (an empty password is framed too).
std::string EncadreMotPasseCompte(const std::string& clair);
// The clear password of a stored text: the frame dropped and the rest unscrambled; empty when
// the text is too short to hold the frame.
std::string DecadreMotPasseCompte(const std::string& stocke);
