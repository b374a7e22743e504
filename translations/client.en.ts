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
    <message id="%1 %2">
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="time_hours_and_minutes">
        <source>%1 hours and %2 minutes</source>
        <translation>%1 hours and %2 minutes</translation>
    </message>
    <message id="time_minutes_short">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="time_hour_short">
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message id="time_hours_and_minutes_short">
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message id="time_days_hours_and_minutes_short">
        <source>%1 d %2 h %3 min</source>
        <translation>%1 d %2 h %3 min</translation>
    </message>
    <message id="time_second_short">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="time_minutes_and_seconds_short">
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message id="time_second">
        <source>%1 second</source>
        <translation>%1 second</translation>
    </message>
    <message id="time_seconds_plural">
        <source>%1 seconds</source>
        <translation>%1 seconds</translation>
    </message>
    <message id="time_minutes">
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message id="prey_list_reroll_is_free">
        <source>Free reroll available</source>
        <translation>Free reroll available</translation>
    </message>
    <message id="prey_list_reroll_is_free_short">
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message id="time_less_than_one_minute">
        <source>Less than one minute</source>
        <translation>Less than one minute</translation>
    </message>
    <message id="time_less_than_one_minute_short">
        <source>&lt; 1 min</source>
        <translation>&lt; 1 min</translation>
    </message>
    <message id="none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="knight">
        <source>Knight</source>
        <translation>Knight</translation>
    </message>
    <message id="knight_promoted">
        <source>Elite Knight</source>
        <translation>Elite Knight</translation>
    </message>
    <message id="paladin">
        <source>Paladin</source>
        <translation>Paladin</translation>
    </message>
    <message id="paladin_promoted">
        <source>Royal Paladin</source>
        <translation>Royal Paladin</translation>
    </message>
    <message id="sorcerer">
        <source>Sorcerer</source>
        <translation>Sorcerer</translation>
    </message>
    <message id="sorcerer_promoted">
        <source>Master Sorcerer</source>
        <translation>Master Sorcerer</translation>
    </message>
    <message id="druid">
        <source>Druid</source>
        <translation>Druid</translation>
    </message>
    <message id="druid_promoted">
        <source>Elder Druid</source>
        <translation>Elder Druid</translation>
    </message>
    <message id="spell_attack">
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
    <message id="spell_healing">
        <source>Healing</source>
        <translation>Healing</translation>
    </message>
    <message id="spell_support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="spellcooldown_spell_special">
        <source>Special</source>
        <translation>Special</translation>
    </message>
    <message id="spellcooldown_spell_conjure">
        <source>Conjure</source>
        <translation>Conjure</translation>
    </message>
    <message id="spellcooldown_spell_crippling">
        <source>Crippling</source>
        <translation>Crippling</translation>
    </message>
    <message id="spellcooldown_spell_focus">
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message id="spellcooldown_spell_ultimate_strikes">
        <source>Ultimate Strikes</source>
        <translation>Ultimate Strikes</translation>
    </message>
    <message id="spellcooldown_spell_great_beams">
        <source>Great Beams</source>
        <translation>Great Beams</translation>
    </message>
    <message id="spellcooldown_spell_bursts_of_nature">
        <source>Bursts of Nature</source>
        <translation>Bursts of Nature</translation>
    </message>
    <message id="world_pvp_open">
        <source>Open PvP</source>
        <translation>Open PvP</translation>
    </message>
    <message id="world_pvp_optional">
        <source>Optional PvP</source>
        <translation>Optional PvP</translation>
    </message>
    <message id="world_pvp_hardcore">
        <source>Hardcore PvP</source>
        <translation>Hardcore PvP</translation>
    </message>
    <message id="world_pvp_retro_open">
        <source>Retro Open PvP</source>
        <translation>Retro Open PvP</translation>
    </message>
    <message id="world_pvp_retro_hardcore">
        <source>Retro Hardcore PvP</source>
        <translation>Retro Hardcore PvP</translation>
    </message>
</context>
</TS>
