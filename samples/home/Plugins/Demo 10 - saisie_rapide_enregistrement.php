<?php
// Enregistrement de la fiche de saisie rapide.

$messageErreur = '';
$gestionnaireBdd = VTX_BDD_Ouvre($messageErreur);
if ($gestionnaireBdd === false)
   {
    VTX_Transmet_MessageErreur($messageErreur);
   }

[Votre code]

VTX_BDD_Ferme($gestionnaireBdd);
VTX_Transmet_ValeursDirectes();
?>
