<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="lantern_kind_oil">
        <source>Oil Lantern</source>
        <translation>Oil Lantern</translation>
    </message>
</context>
</TS>
