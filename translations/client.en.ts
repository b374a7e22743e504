<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="startscreen_client_title_regular">
        <source>Zarno</source>
        <translation>Zarno</translation>
    </message>
    <message id="startscreen_please_wait_caption">
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
    <message id="startscreen_please_wait_description">
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="warning">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="info">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="renderer_auto">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="renderer_opengl">
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message id="renderer_opengl_emulator">
        <source>OpenGL (software emulation)</source>
        <translation>OpenGL (software emulation)</translation>
    </message>
    <message id="renderer_software">
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message id="renderer_anglev1">
        <source>DirectX 9 (ANGLE)</source>
        <translation>DirectX 9 (ANGLE)</translation>
    </message>
    <message id="renderer_anglev2">
        <source>DirectX 11 (ANGLE)</source>
        <translation>DirectX 11 (ANGLE)</translation>
    </message>
    <message id="dummy_unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
</TS>
