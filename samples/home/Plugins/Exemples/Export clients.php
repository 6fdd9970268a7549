<?php
// Export de la liste des clients dans un fichier CSV.

$fichier = DirWorkTmpUser() . 'clients.csv';
VTX_Obj_Export('exports/clients.qrb', $fichier);
VTX_Transmet_MessageInfo('Export terminé');
?>
