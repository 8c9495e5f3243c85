<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Numtools</name>
    <message>
        <source>&apos;%1&apos; ne peut pas servir de séparateur décimal</source>
        <translation>&apos;%1&apos; cannot serve as the decimal separator</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ne peut pas servir de séparateur des milliers</source>
        <translation>&apos;%1&apos; cannot serve as the thousands separator</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ne peut pas séparer à la fois les décimales et les milliers</source>
        <translation>&apos;%1&apos; cannot separate both the decimals and the thousands</translation>
    </message>
    <message>
        <source>Opération en virgule flottante incorrecte</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Un format de nombre compte au plus %1 caractères</source>
        <translation>A number format holds at most %1 characters</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, ligne %2 : %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>composant %1 de classe %2 absent</source>
        <translation>component %1 of class %2 missing</translation>
    </message>
    <message>
        <source>disposition introuvable</source>
        <translation>layout not found</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour le texte d&apos;un format de nombre de %1 caractères</source>
        <translation>Not enough memory for the text of a number format of %1 characters</translation>
    </message>
</context>
</TS>
