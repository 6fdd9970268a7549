#pragma once
// Drop-down lists of 8-bit texts for the dossier dialogs: each entry keeps its bytes as item
// data, so that any text comes back unchanged.
#include <string>
#include <vector>

class QComboBox;
class TListeStrings;

namespace dlg {

void AjouteEntree(QComboBox* liste, const std::string& texte);
// Selects the first entry equal to `texte` ignoring case; none when there is no such entry.
void SelectionneEntree(QComboBox* liste, const std::string& texte);
// Bytes of the selected entry, empty when none is selected.
std::string EntreeChoisie(const QComboBox* liste);

std::vector<std::string> DonneChaines(const TListeStrings& liste);
// Sorts without regard to case (8-bit letters), then byte-wise.
void TrieSansCasse(std::vector<std::string>& textes);

} // namespace dlg
