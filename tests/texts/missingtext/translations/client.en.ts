<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="lantern_title">
        <source>Lantern</source>
        <translation>Lantern</translation>
    </message>
    <message id="lantern_tooltip">
        <source>%1 lanterns</source>
        <translation>%1 lanterns</translation>
    </message>
    <message id="lantern_caption">
        <source>Lantern</source>
        <translation></translation>
    </message>
</context>
</TS>
