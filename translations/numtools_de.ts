<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>Numtools</name>
    <message>
        <source>&apos;%1&apos; ne peut pas servir de séparateur décimal</source>
        <translation>&apos;%1&apos; kann nicht als Dezimaltrennzeichen dienen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ne peut pas servir de séparateur des milliers</source>
        <translation>&apos;%1&apos; kann nicht als Tausendertrennzeichen dienen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ne peut pas séparer à la fois les décimales et les milliers</source>
        <translation>&apos;%1&apos; kann nicht zugleich die Dezimalstellen und die Tausender trennen</translation>
    </message>
    <message>
        <source>Opération en virgule flottante incorrecte</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Un format de nombre compte au plus %1 caractères</source>
        <translation>Ein Zahlenformat umfasst höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>&apos;%1&apos; ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, ligne %2 : %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>composant %1 de classe %2 absent</source>
        <translation>Komponente %1 der Klasse %2 fehlt</translation>
    </message>
    <message>
        <source>disposition introuvable</source>
        <translation>Layout nicht gefunden</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour le texte d&apos;un format de nombre de %1 caractères</source>
        <translation>Nicht genug Speicher für den Text eines Zahlenformats von %1 Zeichen</translation>
    </message>
</context>
</TS>
