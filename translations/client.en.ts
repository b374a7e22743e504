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
    <message id="login_caption">
        <source>Log In</source>
        <translation>Log In</translation>
    </message>
    <message id="login_email">
        <source>E-mail address</source>
        <translation>E-mail address</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="caps_lock_active">
        <source>Caps Lock is on.</source>
        <translation>Caps Lock is on.</translation>
    </message>
    <message id="login_remember_email">
        <source>Remember e-mail address</source>
        <translation>Remember e-mail address</translation>
    </message>
    <message id="login_show_email">
        <source>Show e-mail address</source>
        <translation>Show e-mail address</translation>
    </message>
    <message id="login_button">
        <source>Log In</source>
        <translation>Log In</translation>
    </message>
    <message id="create_account_button">
        <source>Create Account</source>
        <translation>Create Account</translation>
    </message>
    <message id="login_forgot_email_or_password">
        <source>Forgot e-mail address or password?</source>
        <translation>Forgot e-mail address or password?</translation>
    </message>
    <message id="hint_area_title">
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message id="default_hint">
        <source>Welcome to Zarno! Press the options button to set up the client to your liking.</source>
        <translation>Welcome to Zarno! Press the options button to set up the client to your liking.</translation>
    </message>
    <message id="event_schedule_caption">
        <source>Event Schedule</source>
        <translation>Event Schedule</translation>
    </message>
    <message id="event_schedule_current">
        <source>Running now</source>
        <translation>Running now</translation>
    </message>
    <message id="event_schedule_upcoming">
        <source>Coming up</source>
        <translation>Coming up</translation>
    </message>
    <message id="event_schedule_open_calendar">
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message id="startscreen_players_online">
        <source>%1 players online</source>
        <translation>%1 players online</translation>
    </message>
    <message id="startscreen_boosted_creature">
        <source>Boosted creature: %1</source>
        <translation>Boosted creature: %1</translation>
    </message>
    <message id="startscreen_boosted_boss">
        <source>Boosted boss: %1</source>
        <translation>Boosted boss: %1</translation>
    </message>
    <message id="startscreen_twitch">
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message id="startscreen_youtube">
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message id="options">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="startscreen_manage_account">
        <source>Manage Account</source>
        <translation>Manage Account</translation>
    </message>
    <message id="startscreen_create_account">
        <source>Create Account</source>
        <translation>Create Account</translation>
    </message>
    <message id="startscreen_unmute_anthem">
        <source>Play Anthem</source>
        <translation>Play Anthem</translation>
    </message>
    <message id="startscreen_mute_anthem">
        <source>Mute Anthem</source>
        <translation>Mute Anthem</translation>
    </message>
    <message id="startscreen_manage_clients">
        <source>Manage Clients</source>
        <translation>Manage Clients</translation>
    </message>
    <message id="startscreen_halvorn">
        <source>Halvorn</source>
        <translation>Halvorn</translation>
    </message>
    <message id="startscreen_quit">
        <source>Exit Client</source>
        <translation>Exit Client</translation>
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
    <message id="lenshelp_creatures_title">
        <source>Creatures</source>
        <translation>Creatures</translation>
    </message>
    <message id="lenshelp_creatures_text">
        <source>Creatures roam the world. Some are peaceful, many will attack you. Use &lt;b&gt;Look&lt;/b&gt; to learn more about them.</source>
        <translation>Creatures roam the world. Some are peaceful, many will attack you. Use &lt;b&gt;Look&lt;/b&gt; to learn more about them.</translation>
    </message>
    <message id="lenshelp_player_title">
        <source>Players</source>
        <translation>Players</translation>
    </message>
    <message id="lenshelp_player_text">
        <source>Other players share the world with you. You can talk to them, trade with them or form a party.</source>
        <translation>Other players share the world with you. You can talk to them, trade with them or form a party.</translation>
    </message>
    <message id="lenshelp_container_title">
        <source>Containers</source>
        <translation>Containers</translation>
    </message>
    <message id="lenshelp_container_text">
        <source>Containers hold objects. Open one to see what is inside and move objects in and out.</source>
        <translation>Containers hold objects. Open one to see what is inside and move objects in and out.</translation>
    </message>
    <message id="lenshelp_ladder_title">
        <source>Ladders</source>
        <translation>Ladders</translation>
    </message>
    <message id="lenshelp_ladder_text">
        <source>Use a ladder to climb up to the floor above.</source>
        <translation>Use a ladder to climb up to the floor above.</translation>
    </message>
    <message id="lenshelp_sewergrate_title">
        <source>Sewer Grates</source>
        <translation>Sewer Grates</translation>
    </message>
    <message id="lenshelp_sewergrate_text">
        <source>Use a sewer grate to climb down into the sewers below.</source>
        <translation>Use a sewer grate to climb down into the sewers below.</translation>
    </message>
    <message id="lenshelp_dungeonfloor_title">
        <source>Holes</source>
        <translation>Holes</translation>
    </message>
    <message id="lenshelp_dungeonfloor_text">
        <source>Step onto a hole to drop to the floor below. Mind what waits down there.</source>
        <translation>Step onto a hole to drop to the floor below. Mind what waits down there.</translation>
    </message>
    <message id="lenshelp_lever_title">
        <source>Levers</source>
        <translation>Levers</translation>
    </message>
    <message id="lenshelp_lever_text">
        <source>Use a lever to switch it. Levers often open passages or start mechanisms.</source>
        <translation>Use a lever to switch it. Levers often open passages or start mechanisms.</translation>
    </message>
    <message id="lenshelp_door_title">
        <source>Doors</source>
        <translation>Doors</translation>
    </message>
    <message id="lenshelp_door_text">
        <source>Use a door to open or close it. Some doors are locked and need a key.</source>
        <translation>Use a door to open or close it. Some doors are locked and need a key.</translation>
    </message>
    <message id="lenshelp_nameddoor_title">
        <source>House Doors</source>
        <translation>House Doors</translation>
    </message>
    <message id="lenshelp_nameddoor_text">
        <source>This door belongs to a house. Only invited characters may pass.</source>
        <translation>This door belongs to a house. Only invited characters may pass.</translation>
    </message>
    <message id="lenshelp_stairs_title">
        <source>Stairs</source>
        <translation>Stairs</translation>
    </message>
    <message id="lenshelp_stairs_text">
        <source>Walk onto stairs to go up or down one floor.</source>
        <translation>Walk onto stairs to go up or down one floor.</translation>
    </message>
    <message id="lenshelp_mailbox_title">
        <source>Mailboxes</source>
        <translation>Mailboxes</translation>
    </message>
    <message id="lenshelp_mailbox_text">
        <source>Put letters and parcels into a mailbox to send them to other characters.</source>
        <translation>Put letters and parcels into a mailbox to send them to other characters.</translation>
    </message>
    <message id="lenshelp_depotbox_title">
        <source>Depots</source>
        <translation>Depots</translation>
    </message>
    <message id="lenshelp_depotbox_text">
        <source>Your depot keeps your belongings safe. Use it to store objects you do not carry.</source>
        <translation>Your depot keeps your belongings safe. Use it to store objects you do not carry.</translation>
    </message>
    <message id="lenshelp_dustbin_title">
        <source>Dustbins</source>
        <translation>Dustbins</translation>
    </message>
    <message id="lenshelp_dustbin_text">
        <source>Objects put into a dustbin are destroyed for good.</source>
        <translation>Objects put into a dustbin are destroyed for good.</translation>
    </message>
    <message id="lenshelp_stonepile_title">
        <source>Stone Piles</source>
        <translation>Stone Piles</translation>
    </message>
    <message id="lenshelp_stonepile_text">
        <source>Some stone piles hide a passage. Use a shovel or a pick on them.</source>
        <translation>Some stone piles hide a passage. Use a shovel or a pick on them.</translation>
    </message>
    <message id="lenshelp_sign_title">
        <source>Signs</source>
        <translation>Signs</translation>
    </message>
    <message id="lenshelp_sign_text">
        <source>Look at a sign to read what is written on it.</source>
        <translation>Look at a sign to read what is written on it.</translation>
    </message>
    <message id="lenshelp_book_title">
        <source>Books</source>
        <translation>Books</translation>
    </message>
    <message id="lenshelp_book_text">
        <source>Use a book to read it. Some books can be written in.</source>
        <translation>Use a book to read it. Some books can be written in.</translation>
    </message>
    <message id="you_see_nothing">
        <source>You see nothing.</source>
        <translation>You see nothing.</translation>
    </message>
    <message id="you_are_too_far_away">
        <source>You are too far away.</source>
        <translation>You are too far away.</translation>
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
        <source>Bastion Knight</source>
        <translation>Bastion Knight</translation>
    </message>
    <message id="paladin">
        <source>Paladin</source>
        <translation>Paladin</translation>
    </message>
    <message id="paladin_promoted">
        <source>Sunward Paladin</source>
        <translation>Sunward Paladin</translation>
    </message>
    <message id="sorcerer">
        <source>Sorcerer</source>
        <translation>Sorcerer</translation>
    </message>
    <message id="sorcerer_promoted">
        <source>Starbound Sorcerer</source>
        <translation>Starbound Sorcerer</translation>
    </message>
    <message id="druid">
        <source>Druid</source>
        <translation>Druid</translation>
    </message>
    <message id="druid_promoted">
        <source>Grovekeeper Druid</source>
        <translation>Grovekeeper Druid</translation>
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
    <message id="spell_name_exura">
        <source>Heal</source>
        <translation>Heal</translation>
    </message>
    <message id="spell_name_exura_gran">
        <source>Greater Heal</source>
        <translation>Greater Heal</translation>
    </message>
    <message id="spell_name_exura_vita">
        <source>Vital Heal</source>
        <translation>Vital Heal</translation>
    </message>
    <message id="spell_name_adura_gran">
        <source>Greater Salve</source>
        <translation>Greater Salve</translation>
    </message>
    <message id="spell_name_adura_vita">
        <source>Vital Salve</source>
        <translation>Vital Salve</translation>
    </message>
    <message id="spell_name_utani_hur">
        <source>Gale Stride</source>
        <translation>Gale Stride</translation>
    </message>
    <message id="spell_name_adori_min_vis">
        <source>Lesser Storm Bolt</source>
        <translation>Lesser Storm Bolt</translation>
    </message>
    <message id="spell_name_adori_vis">
        <source>Storm Bolt</source>
        <translation>Storm Bolt</translation>
    </message>
    <message id="spell_name_utevo_res">
        <source>Spirit Call</source>
        <translation>Spirit Call</translation>
    </message>
    <message id="spell_name_utevo_lux">
        <source>Light Call</source>
        <translation>Light Call</translation>
    </message>
    <message id="spell_name_utevo_gran_lux">
        <source>Greater Light Call</source>
        <translation>Greater Light Call</translation>
    </message>
    <message id="spell_name_adeta_sio">
        <source>Kin Copy</source>
        <translation>Kin Copy</translation>
    </message>
    <message id="spell_name_exevo_vis_hur">
        <source>Storm Gale Wave</source>
        <translation>Storm Gale Wave</translation>
    </message>
    <message id="spell_name_adevo_ina">
        <source>Shade Field</source>
        <translation>Shade Field</translation>
    </message>
    <message id="spell_name_adori_flam">
        <source>Ember Bolt</source>
        <translation>Ember Bolt</translation>
    </message>
    <message id="spell_name_adori_mas_flam">
        <source>Wide Ember Bolt</source>
        <translation>Wide Ember Bolt</translation>
    </message>
    <message id="spell_name_adevo_mas_flam">
        <source>Wide Ember Field</source>
        <translation>Wide Ember Field</translation>
    </message>
    <message id="spell_name_adevo_mas_hur">
        <source>Wide Gale Field</source>
        <translation>Wide Gale Field</translation>
    </message>
    <message id="spell_name_exevo_flam_hur">
        <source>Ember Gale Wave</source>
        <translation>Ember Gale Wave</translation>
    </message>
    <message id="spell_name_exiva">
        <source>Seek</source>
        <translation>Seek</translation>
    </message>
    <message id="spell_name_adori_gran_mort">
        <source>Greater Grave Bolt</source>
        <translation>Greater Grave Bolt</translation>
    </message>
    <message id="spell_name_exevo_vis_lux">
        <source>Storm Light Wave</source>
        <translation>Storm Light Wave</translation>
    </message>
    <message id="spell_name_exevo_gran_vis_lux">
        <source>Greater Storm Light Wave</source>
        <translation>Greater Storm Light Wave</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_flam">
        <source>Greater Wide Ember Wave</source>
        <translation>Greater Wide Ember Wave</translation>
    </message>
    <message id="spell_name_adevo_grav_flam">
        <source>Ground Ember Field</source>
        <translation>Ground Ember Field</translation>
    </message>
    <message id="spell_name_adevo_grav_pox">
        <source>Ground Venom Field</source>
        <translation>Ground Venom Field</translation>
    </message>
    <message id="spell_name_adevo_grav_vis">
        <source>Ground Storm Field</source>
        <translation>Ground Storm Field</translation>
    </message>
    <message id="spell_name_adevo_mas_grav_flam">
        <source>Wide Ground Ember Field</source>
        <translation>Wide Ground Ember Field</translation>
    </message>
    <message id="spell_name_exana_pox">
        <source>Venom Cure</source>
        <translation>Venom Cure</translation>
    </message>
    <message id="spell_name_adito_grav">
        <source>Ground Wall</source>
        <translation>Ground Wall</translation>
    </message>
    <message id="spell_name_adana_pox">
        <source>Venom Dispel</source>
        <translation>Venom Dispel</translation>
    </message>
    <message id="spell_name_adevo_mas_grav_pox">
        <source>Wide Ground Venom Field</source>
        <translation>Wide Ground Venom Field</translation>
    </message>
    <message id="spell_name_adevo_mas_grav_vis">
        <source>Wide Ground Storm Field</source>
        <translation>Wide Ground Storm Field</translation>
    </message>
    <message id="spell_name_exura_gran_san">
        <source>Greater Dawn Heal</source>
        <translation>Greater Dawn Heal</translation>
    </message>
    <message id="spell_name_utevo_res_ina">
        <source>Spirit Shade Call</source>
        <translation>Spirit Shade Call</translation>
    </message>
    <message id="spell_name_utani_gran_hur">
        <source>Greater Gale Stride</source>
        <translation>Greater Gale Stride</translation>
    </message>
    <message id="spell_name_exevo_pan">
        <source>Bread Wave</source>
        <translation>Bread Wave</translation>
    </message>
    <message id="spell_name_exevo_gran_frigo_hur">
        <source>Greater Frost Gale Wave</source>
        <translation>Greater Frost Gale Wave</translation>
    </message>
    <message id="spell_name_utamo_vita">
        <source>Vital Ward</source>
        <translation>Vital Ward</translation>
    </message>
    <message id="spell_name_utana_vid">
        <source>Unseen Veil</source>
        <translation>Unseen Veil</translation>
    </message>
    <message id="spell_name_exevo_con_flam">
        <source>Quiver Ember Wave</source>
        <translation>Quiver Ember Wave</translation>
    </message>
    <message id="spell_name_adevo_res_flam">
        <source>Spirit Ember Field</source>
        <translation>Spirit Ember Field</translation>
    </message>
    <message id="spell_name_exevo_con">
        <source>Quiver Wave</source>
        <translation>Quiver Wave</translation>
    </message>
    <message id="spell_name_adana_ani">
        <source>Still Dispel</source>
        <translation>Still Dispel</translation>
    </message>
    <message id="spell_name_adevo_mas_vis">
        <source>Wide Storm Field</source>
        <translation>Wide Storm Field</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_tera">
        <source>Greater Wide Root Wave</source>
        <translation>Greater Wide Root Wave</translation>
    </message>
    <message id="spell_name_exori_gran_con">
        <source>Greater Quiver Strike</source>
        <translation>Greater Quiver Strike</translation>
    </message>
    <message id="spell_name_exori_min">
        <source>Lesser Strike</source>
        <translation>Lesser Strike</translation>
    </message>
    <message id="spell_name_exori_ico">
        <source>Iron Strike</source>
        <translation>Iron Strike</translation>
    </message>
    <message id="spell_name_exori_gran_ico">
        <source>Greater Iron Strike</source>
        <translation>Greater Iron Strike</translation>
    </message>
    <message id="spell_name_utevo_vis_lux">
        <source>Storm Light Call</source>
        <translation>Storm Light Call</translation>
    </message>
    <message id="spell_name_exani_tera">
        <source>Root Leap</source>
        <translation>Root Leap</translation>
    </message>
    <message id="spell_name_adori_tera">
        <source>Root Bolt</source>
        <translation>Root Bolt</translation>
    </message>
    <message id="spell_name_adito_tera">
        <source>Root Wall</source>
        <translation>Root Wall</translation>
    </message>
    <message id="spell_name_exori">
        <source>Strike</source>
        <translation>Strike</translation>
    </message>
    <message id="spell_name_exani_hur">
        <source>Gale Leap</source>
        <translation>Gale Leap</translation>
    </message>
    <message id="spell_name_exura_gran_mas_res">
        <source>Greater Wide Spirit Heal</source>
        <translation>Greater Wide Spirit Heal</translation>
    </message>
    <message id="spell_name_adana_mort">
        <source>Grave Dispel</source>
        <translation>Grave Dispel</translation>
    </message>
    <message id="spell_name_exura_sio">
        <source>Kin Heal</source>
        <translation>Kin Heal</translation>
    </message>
    <message id="spell_name_adevo_grav_tera">
        <source>Ground Root Field</source>
        <translation>Ground Root Field</translation>
    </message>
    <message id="spell_name_exori_mort">
        <source>Grave Strike</source>
        <translation>Grave Strike</translation>
    </message>
    <message id="spell_name_exori_vis">
        <source>Storm Strike</source>
        <translation>Storm Strike</translation>
    </message>
    <message id="spell_name_exori_flam">
        <source>Ember Strike</source>
        <translation>Ember Strike</translation>
    </message>
    <message id="spell_name_exana_ina">
        <source>Shade Cure</source>
        <translation>Shade Cure</translation>
    </message>
    <message id="spell_name_adevo_mas_pox">
        <source>Wide Venom Field</source>
        <translation>Wide Venom Field</translation>
    </message>
    <message id="spell_name_exevo_gran_mort">
        <source>Greater Grave Wave</source>
        <translation>Greater Grave Wave</translation>
    </message>
    <message id="spell_name_exeta_res">
        <source>Spirit Shout</source>
        <translation>Spirit Shout</translation>
    </message>
    <message id="spell_name_adevo_grav_vita">
        <source>Ground Vital Field</source>
        <translation>Ground Vital Field</translation>
    </message>
    <message id="spell_name_exori_gran">
        <source>Greater Strike</source>
        <translation>Greater Strike</translation>
    </message>
    <message id="spell_name_exori_mas">
        <source>Wide Strike</source>
        <translation>Wide Strike</translation>
    </message>
    <message id="spell_name_exori_hur">
        <source>Gale Strike</source>
        <translation>Gale Strike</translation>
    </message>
    <message id="spell_name_exeta_con">
        <source>Quiver Shout</source>
        <translation>Quiver Shout</translation>
    </message>
    <message id="spell_name_exori_con">
        <source>Quiver Strike</source>
        <translation>Quiver Strike</translation>
    </message>
    <message id="spell_name_exori_frigo">
        <source>Frost Strike</source>
        <translation>Frost Strike</translation>
    </message>
    <message id="spell_name_exori_tera">
        <source>Root Strike</source>
        <translation>Root Strike</translation>
    </message>
    <message id="spell_name_adori_frigo">
        <source>Frost Bolt</source>
        <translation>Frost Bolt</translation>
    </message>
    <message id="spell_name_adori_mas_frigo">
        <source>Wide Frost Bolt</source>
        <translation>Wide Frost Bolt</translation>
    </message>
    <message id="spell_name_adori_mas_tera">
        <source>Wide Root Bolt</source>
        <translation>Wide Root Bolt</translation>
    </message>
    <message id="spell_name_adori_mas_vis">
        <source>Wide Storm Bolt</source>
        <translation>Wide Storm Bolt</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_frigo">
        <source>Greater Wide Frost Wave</source>
        <translation>Greater Wide Frost Wave</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_vis">
        <source>Greater Wide Storm Wave</source>
        <translation>Greater Wide Storm Wave</translation>
    </message>
    <message id="spell_name_exevo_tera_hur">
        <source>Root Gale Wave</source>
        <translation>Root Gale Wave</translation>
    </message>
    <message id="spell_name_exevo_frigo_hur">
        <source>Frost Gale Wave</source>
        <translation>Frost Gale Wave</translation>
    </message>
    <message id="spell_name_exori_san">
        <source>Dawn Strike</source>
        <translation>Dawn Strike</translation>
    </message>
    <message id="spell_name_exura_ico">
        <source>Iron Heal</source>
        <translation>Iron Heal</translation>
    </message>
    <message id="spell_name_exevo_mas_san">
        <source>Wide Dawn Wave</source>
        <translation>Wide Dawn Wave</translation>
    </message>
    <message id="spell_name_exura_san">
        <source>Dawn Heal</source>
        <translation>Dawn Heal</translation>
    </message>
    <message id="spell_name_utito_mas_sio">
        <source>Wide Kin Surge</source>
        <translation>Wide Kin Surge</translation>
    </message>
    <message id="spell_name_utamo_mas_sio">
        <source>Wide Kin Ward</source>
        <translation>Wide Kin Ward</translation>
    </message>
    <message id="spell_name_utura_mas_sio">
        <source>Wide Kin Renewal</source>
        <translation>Wide Kin Renewal</translation>
    </message>
    <message id="spell_name_utori_mas_sio">
        <source>Wide Kin Bane</source>
        <translation>Wide Kin Bane</translation>
    </message>
    <message id="spell_name_adori_san">
        <source>Dawn Bolt</source>
        <translation>Dawn Bolt</translation>
    </message>
    <message id="spell_name_utani_tempo_hur">
        <source>Swift Gale Stride</source>
        <translation>Swift Gale Stride</translation>
    </message>
    <message id="spell_name_utamo_tempo">
        <source>Swift Ward</source>
        <translation>Swift Ward</translation>
    </message>
    <message id="spell_name_utito_tempo">
        <source>Swift Surge</source>
        <translation>Swift Surge</translation>
    </message>
    <message id="spell_name_utamo_tempo_san">
        <source>Swift Dawn Ward</source>
        <translation>Swift Dawn Ward</translation>
    </message>
    <message id="spell_name_utito_tempo_san">
        <source>Swift Dawn Surge</source>
        <translation>Swift Dawn Surge</translation>
    </message>
    <message id="spell_name_utori_flam">
        <source>Ember Bane</source>
        <translation>Ember Bane</translation>
    </message>
    <message id="spell_name_utori_mort">
        <source>Grave Bane</source>
        <translation>Grave Bane</translation>
    </message>
    <message id="spell_name_utori_vis">
        <source>Storm Bane</source>
        <translation>Storm Bane</translation>
    </message>
    <message id="spell_name_utori_kor">
        <source>Hex Bane</source>
        <translation>Hex Bane</translation>
    </message>
    <message id="spell_name_utori_pox">
        <source>Venom Bane</source>
        <translation>Venom Bane</translation>
    </message>
    <message id="spell_name_utori_san">
        <source>Dawn Bane</source>
        <translation>Dawn Bane</translation>
    </message>
    <message id="spell_name_exana_kor">
        <source>Hex Cure</source>
        <translation>Hex Cure</translation>
    </message>
    <message id="spell_name_exana_flam">
        <source>Ember Cure</source>
        <translation>Ember Cure</translation>
    </message>
    <message id="spell_name_exana_vis">
        <source>Storm Cure</source>
        <translation>Storm Cure</translation>
    </message>
    <message id="spell_name_exana_mort">
        <source>Grave Cure</source>
        <translation>Grave Cure</translation>
    </message>
    <message id="spell_name_exori_moe_ico">
        <source>Ire Iron Strike</source>
        <translation>Ire Iron Strike</translation>
    </message>
    <message id="spell_name_exori_amp_vis">
        <source>Focus Storm Strike</source>
        <translation>Focus Storm Strike</translation>
    </message>
    <message id="spell_name_exori_gran_flam">
        <source>Greater Ember Strike</source>
        <translation>Greater Ember Strike</translation>
    </message>
    <message id="spell_name_exori_gran_vis">
        <source>Greater Storm Strike</source>
        <translation>Greater Storm Strike</translation>
    </message>
    <message id="spell_name_exori_gran_frigo">
        <source>Greater Frost Strike</source>
        <translation>Greater Frost Strike</translation>
    </message>
    <message id="spell_name_exori_gran_tera">
        <source>Greater Root Strike</source>
        <translation>Greater Root Strike</translation>
    </message>
    <message id="spell_name_exori_max_flam">
        <source>Supreme Ember Strike</source>
        <translation>Supreme Ember Strike</translation>
    </message>
    <message id="spell_name_exori_max_vis">
        <source>Supreme Storm Strike</source>
        <translation>Supreme Storm Strike</translation>
    </message>
    <message id="spell_name_exori_max_frigo">
        <source>Supreme Frost Strike</source>
        <translation>Supreme Frost Strike</translation>
    </message>
    <message id="spell_name_exori_max_tera">
        <source>Supreme Root Strike</source>
        <translation>Supreme Root Strike</translation>
    </message>
    <message id="spell_name_exura_gran_ico">
        <source>Greater Iron Heal</source>
        <translation>Greater Iron Heal</translation>
    </message>
    <message id="spell_name_utura">
        <source>Renewal</source>
        <translation>Renewal</translation>
    </message>
    <message id="spell_name_utura_gran">
        <source>Greater Renewal</source>
        <translation>Greater Renewal</translation>
    </message>
    <message id="spell_name_exura_dis">
        <source>Spark Heal</source>
        <translation>Spark Heal</translation>
    </message>
    <message id="spell_name_exevo_dis_flam_hur">
        <source>Spark Ember Gale Wave</source>
        <translation>Spark Ember Gale Wave</translation>
    </message>
    <message id="spell_name_adori_dis_min_vis">
        <source>Spark Lesser Storm Bolt</source>
        <translation>Spark Lesser Storm Bolt</translation>
    </message>
    <message id="spell_name_exori_min_flam">
        <source>Lesser Ember Strike</source>
        <translation>Lesser Ember Strike</translation>
    </message>
    <message id="spell_name_exori_infir_tera">
        <source>Novice Root Strike</source>
        <translation>Novice Root Strike</translation>
    </message>
    <message id="spell_name_exevo_infir_frigo_hur">
        <source>Novice Frost Gale Wave</source>
        <translation>Novice Frost Gale Wave</translation>
    </message>
    <message id="spell_name_exura_infir">
        <source>Novice Heal</source>
        <translation>Novice Heal</translation>
    </message>
    <message id="spell_name_exura_infir_ico">
        <source>Novice Iron Heal</source>
        <translation>Novice Iron Heal</translation>
    </message>
    <message id="spell_name_exevo_infir_con">
        <source>Novice Quiver Wave</source>
        <translation>Novice Quiver Wave</translation>
    </message>
    <message id="spell_name_exori_infir_vis">
        <source>Novice Storm Strike</source>
        <translation>Novice Storm Strike</translation>
    </message>
    <message id="spell_name_exevo_infir_flam_hur">
        <source>Novice Ember Gale Wave</source>
        <translation>Novice Ember Gale Wave</translation>
    </message>
    <message id="spell_name_utevo_gran_res_eq">
        <source>Greater Spirit Rider Call</source>
        <translation>Greater Spirit Rider Call</translation>
    </message>
    <message id="spell_name_utevo_gran_res_sac">
        <source>Greater Spirit Archer Call</source>
        <translation>Greater Spirit Archer Call</translation>
    </message>
    <message id="spell_name_utevo_gran_res_ven">
        <source>Greater Spirit Mage Call</source>
        <translation>Greater Spirit Mage Call</translation>
    </message>
    <message id="spell_name_utevo_gran_res_dru">
        <source>Greater Spirit Warden Call</source>
        <translation>Greater Spirit Warden Call</translation>
    </message>
    <message id="spell_name_exeta_amp_res">
        <source>Focus Spirit Shout</source>
        <translation>Focus Spirit Shout</translation>
    </message>
    <message id="spell_name_exana_amp_res">
        <source>Focus Spirit Cure</source>
        <translation>Focus Spirit Cure</translation>
    </message>
    <message id="spell_name_exura_med_ico">
        <source>Steady Iron Heal</source>
        <translation>Steady Iron Heal</translation>
    </message>
    <message id="spell_name_exevo_gran_flam_hur">
        <source>Greater Ember Gale Wave</source>
        <translation>Greater Ember Gale Wave</translation>
    </message>
    <message id="spell_name_exura_max_vita">
        <source>Supreme Vital Heal</source>
        <translation>Supreme Vital Heal</translation>
    </message>
    <message id="spell_name_exura_gran_sio">
        <source>Greater Kin Heal</source>
        <translation>Greater Kin Heal</translation>
    </message>
    <message id="spell_name_exori_moe">
        <source>Ire Strike</source>
        <translation>Ire Strike</translation>
    </message>
    <message id="spell_name_exori_kor">
        <source>Hex Strike</source>
        <translation>Hex Strike</translation>
    </message>
    <message id="spell_name_exana_vita">
        <source>Vital Cure</source>
        <translation>Vital Cure</translation>
    </message>
    <message id="spell_name_exiva_moe_res">
        <source>Ire Spirit Seek</source>
        <translation>Ire Spirit Seek</translation>
    </message>
    <message id="spell_name_exevo_tempo_mas_san">
        <source>Swift Wide Dawn Wave</source>
        <translation>Swift Wide Dawn Wave</translation>
    </message>
    <message id="spell_name_exevo_max_mort">
        <source>Supreme Grave Wave</source>
        <translation>Supreme Grave Wave</translation>
    </message>
    <message id="spell_name_exori_amp_kor">
        <source>Focus Hex Strike</source>
        <translation>Focus Hex Strike</translation>
    </message>
    <message id="spell_name_exevo_ulus_tera">
        <source>Bloom Root Wave</source>
        <translation>Bloom Root Wave</translation>
    </message>
    <message id="spell_name_exevo_ulus_frigo">
        <source>Bloom Frost Wave</source>
        <translation>Bloom Frost Wave</translation>
    </message>
    <message id="spell_name_uteta_res_eq">
        <source>Spirit Rider Pact</source>
        <translation>Spirit Rider Pact</translation>
    </message>
    <message id="spell_name_uteta_res_sac">
        <source>Spirit Archer Pact</source>
        <translation>Spirit Archer Pact</translation>
    </message>
    <message id="spell_name_uteta_res_ven">
        <source>Spirit Mage Pact</source>
        <translation>Spirit Mage Pact</translation>
    </message>
    <message id="spell_name_uteta_res_dru">
        <source>Spirit Warden Pact</source>
        <translation>Spirit Warden Pact</translation>
    </message>
    <message id="spell_name_utevo_grav_san">
        <source>Ground Dawn Call</source>
        <translation>Ground Dawn Call</translation>
    </message>
    <message id="spell_name_exori_con_infir">
        <source>Quiver Novice Strike</source>
        <translation>Quiver Novice Strike</translation>
    </message>
    <message id="spell_name_exori_min_infir">
        <source>Lesser Novice Strike</source>
        <translation>Lesser Novice Strike</translation>
    </message>
    <message id="passiveability_name_giftoflife">
        <source>Gift of Life</source>
        <translation>Gift of Life</translation>
    </message>
    <message id="blessing_adventurers_blessing">
        <source>Adventurer's Blessing</source>
        <translation>Adventurer's Blessing</translation>
    </message>
    <message id="blessing_twist_of_fate">
        <source>Twist of Fate</source>
        <translation>Twist of Fate</translation>
    </message>
    <message id="blessing_wisdom_of_solitude">
        <source>Wisdom of Solitude</source>
        <translation>Wisdom of Solitude</translation>
    </message>
    <message id="blessing_spark_of_the_phoenix">
        <source>Spark of the Phoenix</source>
        <translation>Spark of the Phoenix</translation>
    </message>
    <message id="blessing_fire_of_the_suns">
        <source>Fire of the Suns</source>
        <translation>Fire of the Suns</translation>
    </message>
    <message id="blessing_spritual_shielding">
        <source>Spiritual Shielding</source>
        <translation>Spiritual Shielding</translation>
    </message>
    <message id="blessing_embrace_of_zarno">
        <source>Embrace of Zarno</source>
        <translation>Embrace of Zarno</translation>
    </message>
    <message id="blessing_heart_of_the_mountain">
        <source>Heart of the Mountain</source>
        <translation>Heart of the Mountain</translation>
    </message>
    <message id="blessing_blood_of_the_mountain">
        <source>Blood of the Mountain</source>
        <translation>Blood of the Mountain</translation>
    </message>
    <message id="blessings_dialog_premium_promoted">
        <source>Your premium status and your promotion reduce your loss on death by %1%.</source>
        <translation>Your premium status and your promotion reduce your loss on death by %1%.</translation>
    </message>
    <message id="blessings_dialog_premium_unpromoted">
        <source>A promotion would reduce your loss on death by %1%.</source>
        <translation>A promotion would reduce your loss on death by %1%.</translation>
    </message>
    <message id="blessings_dialog_nopremium_promoted">
        <source>Your promotion reduces your loss on death by %1% once you have premium status again.</source>
        <translation>Your promotion reduces your loss on death by %1% once you have premium status again.</translation>
    </message>
    <message id="blessings_dialog_nopremium_unpromoted">
        <source>With premium status and a promotion your loss on death would drop by %1%.</source>
        <translation>With premium status and a promotion your loss on death would drop by %1%.</translation>
    </message>
    <message id="blessings_dialog_pvp_death_single_chance">
        <source>Dying in a fight with other characters costs you %1% of your experience and skills.</source>
        <translation>Dying in a fight with other characters costs you %1% of your experience and skills.</translation>
    </message>
    <message id="blessings_dialog_pvp_death_range_chance">
        <source>Dying in a fight with other characters costs you between %1% and %2% of your experience and skills.</source>
        <translation>Dying in a fight with other characters costs you between %1% and %2% of your experience and skills.</translation>
    </message>
    <message id="blessings_dialog_pve_death">
        <source>Dying any other way costs you %1% of your experience and skills.</source>
        <translation>Dying any other way costs you %1% of your experience and skills.</translation>
    </message>
    <message id="blessings_dialog_backpack_loss">
        <source>The chance to lose your backpack is %1%.</source>
        <translation>The chance to lose your backpack is %1%.</translation>
    </message>
    <message id="blessings_dialog_backpack_loss_pvp_pve">
        <source>The chance to lose your backpack is %1% for a death by monsters and %2% for a death by players.</source>
        <translation>The chance to lose your backpack is %1% for a death by monsters and %2% for a death by players.</translation>
    </message>
    <message id="blessings_dialog_items_loss">
        <source>The chance to lose each other item is %1%.</source>
        <translation>The chance to lose each other item is %1%.</translation>
    </message>
    <message id="blessings_dialog_items_loss_pvp_pve">
        <source>The chance to lose each other item is %1% for a death by monsters and %2% for a death by players.</source>
        <translation>The chance to lose each other item is %1% for a death by monsters and %2% for a death by players.</translation>
    </message>
    <message id="blessings_dialog_adventurers_blessing">
        <source>The adventurer's blessing keeps everything you carry.</source>
        <translation>The adventurer's blessing keeps everything you carry.</translation>
    </message>
    <message id="blessings_dialog_amulet_of_loss">
        <source>Your amulet of loss keeps your items when you die.</source>
        <translation>Your amulet of loss keeps your items when you die.</translation>
    </message>
    <message id="blessings_dialog_amulet_of_loss_disabled_by_skull">
        <source>Your amulet of loss cannot keep your items while you carry a skull.</source>
        <translation>Your amulet of loss cannot keep your items while you carry a skull.</translation>
    </message>
    <message id="blessings_dialog_has_skull">
        <source>With a skull you lose your backpack and every item when you die.</source>
        <translation>With a skull you lose your backpack and every item when you die.</translation>
    </message>
    <message id="experience">
        <source>Experience</source>
        <translation>Experience</translation>
    </message>
    <message id="experience_short">
        <source>XP</source>
        <translation>XP</translation>
    </message>
    <message id="level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="experience_gain">
        <source>XP Gain Rate</source>
        <translation>XP Gain Rate</translation>
    </message>
    <message id="magic_level">
        <source>Magic Level</source>
        <translation>Magic Level</translation>
    </message>
    <message id="hit_points">
        <source>Hit Points</source>
        <translation>Hit Points</translation>
    </message>
    <message id="mana">
        <source>Mana</source>
        <translation>Mana</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="capacity">
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message id="shielding">
        <source>Shielding</source>
        <translation>Shielding</translation>
    </message>
    <message id="distance_fighting">
        <source>Distance Fighting</source>
        <translation>Distance Fighting</translation>
    </message>
    <message id="club_fighting">
        <source>Club Fighting</source>
        <translation>Club Fighting</translation>
    </message>
    <message id="sword_fighting">
        <source>Sword Fighting</source>
        <translation>Sword Fighting</translation>
    </message>
    <message id="axe_fighting">
        <source>Axe Fighting</source>
        <translation>Axe Fighting</translation>
    </message>
    <message id="fist_fighting">
        <source>Fist Fighting</source>
        <translation>Fist Fighting</translation>
    </message>
    <message id="fishing">
        <source>Fishing</source>
        <translation>Fishing</translation>
    </message>
    <message id="food">
        <source>Food</source>
        <translation>Food</translation>
    </message>
    <message id="soul_points">
        <source>Soul Points</source>
        <translation>Soul Points</translation>
    </message>
    <message id="stamina">
        <source>Stamina</source>
        <translation>Stamina</translation>
    </message>
    <message id="offline_training">
        <source>Offline Training</source>
        <translation>Offline Training</translation>
    </message>
    <message id="subentry_prefix">
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message id="skill_chance">
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message id="critical_extra_damage">
        <source>Extra Damage</source>
        <translation>Extra Damage</translation>
    </message>
    <message id="life_leech">
        <source>Life Leech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="mana_leech">
        <source>Mana Leech</source>
        <translation>Mana Leech</translation>
    </message>
    <message id="onslaught_caption">
        <source>Onslaught</source>
        <translation>Onslaught</translation>
    </message>
    <message id="ruse_caption">
        <source>Ruse</source>
        <translation>Ruse</translation>
    </message>
    <message id="momentum_caption">
        <source>Momentum</source>
        <translation>Momentum</translation>
    </message>
    <message id="transcendence_caption">
        <source>Transcendence</source>
        <translation>Transcendence</translation>
    </message>
    <message id="cleave_percent">
        <source>Cleave</source>
        <translation>Cleave</translation>
    </message>
    <message id="magic_shield_capacity_flat_bonus">
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message id="magic_shield_capacity_percent_bonus">
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message id="perfect_shot_range_extra_damage">
        <source>Range %1</source>
        <translation>Range %1</translation>
    </message>
    <message id="damage_reflection_amount">
        <source>Damage Reflection</source>
        <translation>Damage Reflection</translation>
    </message>
    <message id="critical_hit_caption">
        <source>Critical Hit</source>
        <translation>Critical Hit</translation>
    </message>
    <message id="magic_shield_capacity_bonus_caption">
        <source>Magic Shield Capacity</source>
        <translation>Magic Shield Capacity</translation>
    </message>
    <message id="perfect_shot_extra_damage_caption">
        <source>Perfect Shot</source>
        <translation>Perfect Shot</translation>
    </message>
    <message id="damagetype_physical">
        <source>Physical</source>
        <translation>Physical</translation>
    </message>
    <message id="damagetype_fire">
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message id="damagetype_earth">
        <source>Earth</source>
        <translation>Earth</translation>
    </message>
    <message id="damagetype_energy">
        <source>Energy</source>
        <translation>Energy</translation>
    </message>
    <message id="damagetype_ice">
        <source>Ice</source>
        <translation>Ice</translation>
    </message>
    <message id="damagetype_holy">
        <source>Holy</source>
        <translation>Holy</translation>
    </message>
    <message id="damagetype_death">
        <source>Death</source>
        <translation>Death</translation>
    </message>
    <message id="damagetype_healing">
        <source>Healing</source>
        <translation>Healing</translation>
    </message>
    <message id="damagetype_drowning">
        <source>Drowning</source>
        <translation>Drowning</translation>
    </message>
    <message id="damagetype_lifeleech">
        <source>Life Leech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="damagetype_manadrain">
        <source>Mana Drain</source>
        <translation>Mana Drain</translation>
    </message>
    <message id="damagetype_agony">
        <source>Agony</source>
        <translation>Agony</translation>
    </message>
    <message id="hotkey_preset_switched">
        <source>Hotkey preset "%1" is now active.</source>
        <translation>Hotkey preset "%1" is now active.</translation>
    </message>
    <message id="sorry_not_possible">
        <source>Sorry, not possible.</source>
        <translation>Sorry, not possible.</translation>
    </message>
    <message id="first_go_upstairs">
        <source>First go upstairs.</source>
        <translation>First go upstairs.</translation>
    </message>
    <message id="first_go_downstairs">
        <source>First go downstairs.</source>
        <translation>First go downstairs.</translation>
    </message>
    <message id="destination_out_of_range">
        <source>Destination is out of range.</source>
        <translation>Destination is out of range.</translation>
    </message>
    <message id="there_is_no_way">
        <source>There is no way.</source>
        <translation>There is no way.</translation>
    </message>
    <message id="error_code_internal">
        <source>Internal error.</source>
        <translation>Internal error.</translation>
    </message>
    <message id="monsters_unknown_name">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="monsters_unknown_data">
        <source>?</source>
        <translation>?</translation>
    </message>
    <message id="charinfo_mitigation_percent">
        <source>Mitigation:</source>
        <translation>Mitigation:</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="type_to_search_placeholder">
        <source>Type to search</source>
        <translation>Type to search</translation>
    </message>
    <message id="monsters_open_tracker">
        <source>Open Tracker</source>
        <translation>Open Tracker</translation>
    </message>
    <message id="monsters_classification_count">
        <source>Total: %1
Known: %2</source>
        <translation>Total: %1
Known: %2</translation>
    </message>
    <message id="monsters_unlocked_tooltip">
        <source>You have completed this creature's bestiary entry.</source>
        <translation>You have completed this creature's bestiary entry.</translation>
    </message>
    <message id="monsters_unlock_state">
        <source>%1 / %2%3</source>
        <translation>%1 / %2%3</translation>
    </message>
    <message id="monsters_total_kills">
        <source>Total kills:</source>
        <translation>Total kills:</translation>
    </message>
    <message id="monsters_difficulty_tooltip">
        <source>Difficulty: %1</source>
        <translation>Difficulty: %1</translation>
    </message>
    <message id="monsters_difficulty_harmless">
        <source>Harmless</source>
        <translation>Harmless</translation>
    </message>
    <message id="monsters_difficulty_trivial">
        <source>Trivial</source>
        <translation>Trivial</translation>
    </message>
    <message id="monsters_difficulty_easy">
        <source>Easy</source>
        <translation>Easy</translation>
    </message>
    <message id="monsters_difficulty_medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="monsters_difficulty_hard">
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message id="monsters_difficulty_challenging">
        <source>Challenging</source>
        <translation>Challenging</translation>
    </message>
    <message id="monsters_rarity_tooltip">
        <source>Occurrence: %1</source>
        <translation>Occurrence: %1</translation>
    </message>
    <message id="monsters_rarity_common">
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message id="monsters_rarity_uncommon">
        <source>Uncommon</source>
        <translation>Uncommon</translation>
    </message>
    <message id="monsters_rarity_rare">
        <source>Rare</source>
        <translation>Rare</translation>
    </message>
    <message id="monsters_rarity_veryrare">
        <source>Very rare</source>
        <translation>Very rare</translation>
    </message>
    <message id="monsters_melee_fighter">
        <source>Melee</source>
        <translation>Melee</translation>
    </message>
    <message id="monsters_ranged_fighter">
        <source>Ranged</source>
        <translation>Ranged</translation>
    </message>
    <message id="monsters_does_not_attack">
        <source>Does not attack</source>
        <translation>Does not attack</translation>
    </message>
    <message id="monsters_spellcaster">
        <source>Casts spells</source>
        <translation>Casts spells</translation>
    </message>
    <message id="monsters_unknown_range">
        <source>Kill more of this creature to learn how it fights.</source>
        <translation>Kill more of this creature to learn how it fights.</translation>
    </message>
    <message id="monsters_bonus_points_on_unlock">
        <source>Bonus points on completion:</source>
        <translation>Bonus points on completion:</translation>
    </message>
    <message id="monsters_hitpoints">
        <source>Hit points:</source>
        <translation>Hit points:</translation>
    </message>
    <message id="monsters_experience">
        <source>Experience:</source>
        <translation>Experience:</translation>
    </message>
    <message id="monsters_speed">
        <source>Speed:</source>
        <translation>Speed:</translation>
    </message>
    <message id="monsters_armor">
        <source>Armour:</source>
        <translation>Armour:</translation>
    </message>
    <message id="monsters_locations">
        <source>Found in:</source>
        <translation>Found in:</translation>
    </message>
    <message id="monsters_sensitivity">
        <source>Takes %2% of %1 damage (%3)</source>
        <translation>Takes %2% of %1 damage (%3)</translation>
    </message>
    <message id="monsters_sensitivity_weak">
        <source>weak</source>
        <translation>weak</translation>
    </message>
    <message id="monsters_sensitivity_neutral">
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message id="monsters_sensitivity_strong">
        <source>strong</source>
        <translation>strong</translation>
    </message>
    <message id="monsters_sensitivity_immune">
        <source>immune</source>
        <translation>immune</translation>
    </message>
    <message id="monsters_sensitivity_healing">
        <source>healed by it</source>
        <translation>healed by it</translation>
    </message>
    <message id="monsters_track_monster">
        <source>Track kills</source>
        <translation>Track kills</translation>
    </message>
    <message id="monsters_track_monster_tooltip">
        <source>Show this creature in the bestiary tracker.</source>
        <translation>Show this creature in the bestiary tracker.</translation>
    </message>
    <message id="monsters_untrack_monster_tooltip">
        <source>Remove this creature from the bestiary tracker.</source>
        <translation>Remove this creature from the bestiary tracker.</translation>
    </message>
    <message id="monsters_maximum_tracked_monster">
        <source>The tracker is full.</source>
        <translation>The tracker is full.</translation>
    </message>
    <message id="monsters_bonus_effect_area_caption">
        <source>Bonus Effect</source>
        <translation>Bonus Effect</translation>
    </message>
    <message id="monsters_bonus_effect_area_tooltip">
        <source>A completed creature can carry one of your unlocked bonus effects.</source>
        <translation>A completed creature can carry one of your unlocked bonus effects.</translation>
    </message>
    <message id="monsters_bonus_effect_icon_tooltip">
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message id="monsters_no_unlocked_effects">
        <source>No unlocked effects</source>
        <translation>No unlocked effects</translation>
    </message>
    <message id="monsters_assign_effect">
        <source>Assign</source>
        <translation>Assign</translation>
    </message>
    <message id="monsters_unassign_effect">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="monsters_assign_effect_tooltip">
        <source>Assign the chosen bonus effect to this creature.</source>
        <translation>Assign the chosen bonus effect to this creature.</translation>
    </message>
    <message id="monsters_unassign_effect_tooltip">
        <source>Remove the bonus effect from this creature for gold.</source>
        <translation>Remove the bonus effect from this creature for gold.</translation>
    </message>
    <message id="monsters_unassign_cost_tooltip">
        <source>Gold needed to remove the bonus effect</source>
        <translation>Gold needed to remove the bonus effect</translation>
    </message>
    <message id="monsters_confirm_assign_charm_caption">
        <source>Assign Bonus Effect</source>
        <translation>Assign Bonus Effect</translation>
    </message>
    <message id="monsters_confirm_assign_charm">
        <source>Do you want to assign %1 to this creature?</source>
        <translation>Do you want to assign %1 to this creature?</translation>
    </message>
    <message id="monsters_confirm_unassign_charm_caption">
        <source>Remove Bonus Effect</source>
        <translation>Remove Bonus Effect</translation>
    </message>
    <message id="monsters_confirm_unassign_charm">
        <source>Do you want to remove %1 for %2 gold?</source>
        <translation>Do you want to remove %1 for %2 gold?</translation>
    </message>
    <message id="monsters_dropcount_one">
        <source>1</source>
        <translation>1</translation>
    </message>
    <message id="monsters_dropcount_several">
        <source>1+</source>
        <translation>1+</translation>
    </message>
    <message id="monsters_item_secret_tooltip">
        <source>You have not found this object yet.</source>
        <translation>You have not found this object yet.</translation>
    </message>
    <message id="monsters_item_secret_event_tooltip">
        <source>An object of a special event that you have not found yet.</source>
        <translation>An object of a special event that you have not found yet.</translation>
    </message>
    <message id="monsters_item_special_event">
        <source>%1 (special events only)</source>
        <translation>%1 (special events only)</translation>
    </message>
    <message id="monsters_object_rarity_common">
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message id="monsters_object_rarity_uncommon">
        <source>Uncommon</source>
        <translation>Uncommon</translation>
    </message>
    <message id="monsters_object_rarity_semirare">
        <source>Semi-rare</source>
        <translation>Semi-rare</translation>
    </message>
    <message id="monsters_object_rarity_rare">
        <source>Rare</source>
        <translation>Rare</translation>
    </message>
    <message id="monsters_object_rarity_veryrare">
        <source>Very rare</source>
        <translation>Very rare</translation>
    </message>
    <message id="monsters_object_rarity_common_tooltip">
        <source>Dropped often</source>
        <translation>Dropped often</translation>
    </message>
    <message id="monsters_object_rarity_uncommon_tooltip">
        <source>Dropped now and then</source>
        <translation>Dropped now and then</translation>
    </message>
    <message id="monsters_object_rarity_semirare_tooltip">
        <source>Dropped seldom</source>
        <translation>Dropped seldom</translation>
    </message>
    <message id="monsters_object_rarity_rare_tooltip">
        <source>Dropped rarely</source>
        <translation>Dropped rarely</translation>
    </message>
    <message id="monsters_object_rarity_veryrare_tooltip">
        <source>Dropped very rarely</source>
        <translation>Dropped very rarely</translation>
    </message>
    <message id="monsters_confirm_unlock_charm_caption">
        <source>Unlock Bonus Effect</source>
        <translation>Unlock Bonus Effect</translation>
    </message>
    <message id="monsters_confirm_unlock_charm">
        <source>Do you want to unlock %1 for %2 bonus points?</source>
        <translation>Do you want to unlock %1 for %2 bonus points?</translation>
    </message>
    <message id="monster_bonus_effects_information_caption">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="monster_bonus_effects_unlock_effect">
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message id="monster_bonus_effects_select_monster">
        <source>Assign</source>
        <translation>Assign</translation>
    </message>
    <message id="monster_bonus_effects_clear_effect">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="monster_bonus_effects_select_creature">
        <source>Creatures</source>
        <translation>Creatures</translation>
    </message>
    <message id="monster_bonus_effects_remaining_unassigned_bonus_effects">
        <source>You can assign %1 more bonus effects.</source>
        <translation>You can assign %1 more bonus effects.</translation>
    </message>
    <message id="monster_bonus_effects_no_more_remaining_unassigned_bonus_effects">
        <source>You cannot assign any more bonus effects.</source>
        <translation>You cannot assign any more bonus effects.</translation>
    </message>
    <message id="monster_bonus_effects_no_premium_tooltip">
        <source>Players with premium time can assign more bonus effects.</source>
        <translation>Players with premium time can assign more bonus effects.</translation>
    </message>
    <message id="monster_bonus_effects_no_cyclopedia_improved_charms">
        <source>More assignable bonus effects are offered in the store.</source>
        <translation>More assignable bonus effects are offered in the store.</translation>
    </message>
    <message id="windows_32bit_warning">
        <source>Your Windows %1 is a 32-bit system. Zarno will soon need a 64-bit Windows.</source>
        <translation>Your Windows %1 is a 32-bit system. Zarno will soon need a 64-bit Windows.</translation>
    </message>
    <message id="windows_old_version_warning">
        <source>Your Windows %1 is older than Windows 10. Zarno will soon need Windows 10 or newer.</source>
        <translation>Your Windows %1 is older than Windows 10. Zarno will soon need Windows 10 or newer.</translation>
    </message>
    <message id="configuration_invalid">
        <source>Your options could not be read. Zarno has started with the default options.</source>
        <translation>Your options could not be read. Zarno has started with the default options.</translation>
    </message>
    <message id="configuration_invalid_caption">
        <source>Options reset</source>
        <translation>Options reset</translation>
    </message>
    <message id="keep_renderer_after_restart">
        <source>Zarno now draws with %1. Do you want to keep this renderer?</source>
        <translation>Zarno now draws with %1. Do you want to keep this renderer?</translation>
    </message>
    <message id="login_advice_dialog_caption">
        <source>Advice</source>
        <translation>Advice</translation>
    </message>
    <message id="quit_game_logout_warning">
        <source>Do you want to log out, or leave Zarno? Logging out in an unsafe place leaves your character in the world for a while.</source>
        <translation>Do you want to log out, or leave Zarno? Logging out in an unsafe place leaves your character in the world for a while.</translation>
    </message>
    <message id="quit_game_exit_button">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="quit_game_logout_button">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="death_dialog_caption">
        <source>You are dead</source>
        <translation>You are dead</translation>
    </message>
    <message id="death_dialog_regular_death">
        <source>You are dead. You lost experience and skill progress as usual.&lt;br&gt;Press "%1" to see what the store offers against such losses.</source>
        <translation>You are dead. You lost experience and skill progress as usual.&lt;br&gt;Press "%1" to see what the store offers against such losses.</translation>
    </message>
    <message id="death_dialog_unfair_death">
        <source>You are dead. The fight was unfair: your losses are reduced by %1 percent.&lt;br&gt;Press "%2" to see what the store offers against such losses.</source>
        <translation>You are dead. The fight was unfair: your losses are reduced by %1 percent.&lt;br&gt;Press "%2" to see what the store offers against such losses.</translation>
    </message>
    <message id="death_dialog_adventurers_blessing">
        <source>You are dead. The adventurer's blessing kept all your losses from you.&lt;br&gt;Press "%1" to visit the store.</source>
        <translation>You are dead. The adventurer's blessing kept all your losses from you.&lt;br&gt;Press "%1" to visit the store.</translation>
    </message>
    <message id="death_dialog_no_penalty">
        <source>You are dead. Dying here costs you nothing.&lt;br&gt;Press "%1" to visit the store.</source>
        <translation>You are dead. Dying here costs you nothing.&lt;br&gt;Press "%1" to visit the store.</translation>
    </message>
    <message id="death_dialog_store_button">
        <source>Protect me</source>
        <translation>Protect me</translation>
    </message>
    <message id="death_dialog_store_button_no_loss">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="death_dialog_store_button_subsequent_blessing">
        <source>Renew blessing</source>
        <translation>Renew blessing</translation>
    </message>
    <message id="store">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="ask_later">
        <source>Ask Later</source>
        <translation>Ask Later</translation>
    </message>
    <message id="store_buy_now">
        <source>Buy Now</source>
        <translation>Buy Now</translation>
    </message>
    <message id="loginwait_caption">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="loginwait_text">
        <source>Your account is being checked. Please wait.</source>
        <translation>Your account is being checked. Please wait.</translation>
    </message>
    <message id="loginerror_caption">
        <source>Login Failed</source>
        <translation>Login Failed</translation>
    </message>
    <message id="login_failed_error_message">
        <source>The login service sent an answer that could not be read. Please try again later.</source>
        <translation>The login service sent an answer that could not be read. Please try again later.</translation>
    </message>
    <message id="login_insecure_service_error">
        <source>The login was not sent: the address of the login service is not secure (https).</source>
        <translation>The login was not sent: the address of the login service is not secure (https).</translation>
    </message>
    <message id="login_wait_please_wait">
        <source>Please Wait</source>
        <translation>Please Wait</translation>
    </message>
    <message id="gamefiles_wait_text">
        <source>The game files are still being loaded. The game starts as soon as they are ready.</source>
        <translation>The game files are still being loaded. The game starts as soon as they are ready.</translation>
    </message>
    <message id="request_two_factor_token_caption">
        <source>Authenticator Token</source>
        <translation>Authenticator Token</translation>
    </message>
    <message id="request_two_factor_token_text">
        <source>Please enter the token your authenticator app shows for this account.</source>
        <translation>Please enter the token your authenticator app shows for this account.</translation>
    </message>
    <message id="request_two_factor_email_code_caption">
        <source>Login Code</source>
        <translation>Login Code</translation>
    </message>
    <message id="request_two_factor_email_code_text">
        <source>Please enter the login code that was sent to your e-mail address.</source>
        <translation>Please enter the login code that was sent to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_email_code_request_new_code_button_text">
        <source>Send New Code</source>
        <translation>Send New Code</translation>
    </message>
    <message id="request_two_factor_email_code_request_new_code_button_tooltip">
        <source>Sends a new login code to your e-mail address.</source>
        <translation>Sends a new login code to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_success">
        <source>A new login code was sent to your e-mail address.</source>
        <translation>A new login code was sent to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_fail">
        <source>No new login code could be sent. Please try again later.</source>
        <translation>No new login code could be sent. Please try again later.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_too_many_requests">
        <source>Too many login codes were requested. Please use the last code you received.</source>
        <translation>Too many login codes were requested. Please use the last code you received.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_already_requested_recently">
        <source>A login code was requested a moment ago. Please check your e-mail.</source>
        <translation>A login code was requested a moment ago. Please check your e-mail.</translation>
    </message>
    <message id="returner_reward_notification_caption">
        <source>Welcome Back</source>
        <translation>Welcome Back</translation>
    </message>
    <message id="returner_reward_notification_text">
        <source>Welcome back! A reward waits for you in the game.</source>
        <translation>Welcome back! A reward waits for you in the game.</translation>
    </message>
    <message id="survey_invitation_caption">
        <source>Player Survey</source>
        <translation>Player Survey</translation>
    </message>
    <message id="access_survey_from_website_until">
        <source>You can also take part on our website until %1.</source>
        <translation>You can also take part on our website until %1.</translation>
    </message>
    <message id="take_survey_now">
        <source>Would you like to take part now?</source>
        <translation>Would you like to take part now?</translation>
    </message>
    <message id="chartrade_duepayment_caption">
        <source>Payment Due</source>
        <translation>Payment Due</translation>
    </message>
    <message id="chartrade_duepayment_info">
        <source>Payments are due for characters you bought at auction:</source>
        <translation>Payments are due for characters you bought at auction:</translation>
    </message>
    <message id="chartrade_duepayment_entry">
        <source>%1: %2 coins due on %3</source>
        <translation>%1: %2 coins due on %3</translation>
    </message>
    <message id="chartrade_duepayment_donotremindagain">
        <source>Do not remind me again today</source>
        <translation>Do not remind me again today</translation>
    </message>
    <message id="caps_lock_warning">
        <source>Caps Lock is on.</source>
        <translation>Caps Lock is on.</translation>
    </message>
    <message id="charactertrade_add_highlight">
        <source>Highlight %1</source>
        <translation>Highlight %1</translation>
    </message>
    <message id="charactertrade_add_item_tooltip">
        <source>Add an item to the highlights of the auction.</source>
        <translation>Add an item to the highlights of the auction.</translation>
    </message>
    <message id="charactertrade_change_auction_end_time">
        <source>The auction can end between %1 and %2.</source>
        <translation>The auction can end between %1 and %2.</translation>
    </message>
    <message id="charactertrade_character_overview_caption">
        <source>%1, level %2 %3 (world type: %4)</source>
        <translation>%1, level %2 %3 (world type: %4)</translation>
    </message>
    <message id="charactertrade_conditions_hint_text">
        <source>Before you put your character up for auction, read the conditions below.</source>
        <translation>Before you put your character up for auction, read the conditions below.</translation>
    </message>
    <message id="charactertrade_confirm_button_text">
        <source>Put up for auction</source>
        <translation>Put up for auction</translation>
    </message>
    <message id="charactertrade_confirmation_auction_end">
        <source>The auction ends on %1.</source>
        <translation>The auction ends on %1.</translation>
    </message>
    <message id="charactertrade_confirmation_auction_fee">
        <source>The auction fee is %1 coins. It is not refunded.</source>
        <translation>The auction fee is %1 coins. It is not refunded.</translation>
    </message>
    <message id="charactertrade_confirmation_hint_text">
        <source>Check the details of your auction before you confirm it.</source>
        <translation>Check the details of your auction before you confirm it.</translation>
    </message>
    <message id="charactertrade_confirmation_insecure_coins">
        <source>Coins that are not transferable cannot be used to bid.</source>
        <translation>Coins that are not transferable cannot be used to bid.</translation>
    </message>
    <message id="charactertrade_confirmation_minimum_bid">
        <source>%1 is auctioned with a minimum bid of %2 coins.</source>
        <translation>%1 is auctioned with a minimum bid of %2 coins.</translation>
    </message>
    <message id="charactertrade_confirmation_no_refund">
        <source>Once the auction has started, it cannot be cancelled and the fee is not refunded.</source>
        <translation>Once the auction has started, it cannot be cancelled and the fee is not refunded.</translation>
    </message>
    <message id="charactertrade_confirmation_privacy_warning">
        <source>The character&apos;s details and highlights are shown publicly during the auction.</source>
        <translation>The character&apos;s details and highlights are shown publicly during the auction.</translation>
    </message>
    <message id="charactertrade_dialog_caption">
        <source>Character Auction - Step %1</source>
        <translation>Character Auction - Step %1</translation>
    </message>
    <message id="charactertrade_hint_text">
        <source>Choose up to the allowed number of highlights to present your character.</source>
        <translation>Choose up to the allowed number of highlights to present your character.</translation>
    </message>
    <message id="charactertrade_store_items_category">
        <source>Store Items</source>
        <translation>Store Items</translation>
    </message>
    <message id="charactertrade_store_items_template">
        <source>%1x %2</source>
        <translation>%1x %2</translation>
    </message>
    <message id="charactertrade_tooltip_minimum_bid">
        <source>The lowest bid that the auction accepts: %1.</source>
        <translation>The lowest bid that the auction accepts: %1.</translation>
    </message>
    <message id="crashreport_dialog_basic_report_caption">
        <source>Basic report</source>
        <translation>Basic report</translation>
    </message>
    <message id="crashreport_dialog_basic_report_description">
        <source>A basic report holds the client&apos;s version, the operating system and where the crash happened.</source>
        <translation>A basic report holds the client&apos;s version, the operating system and where the crash happened.</translation>
    </message>
    <message id="crashreport_dialog_caption">
        <source>Crash Report</source>
        <translation>Crash Report</translation>
    </message>
    <message id="crashreport_dialog_description">
        <source>The client closed unexpectedly the last time it ran. You can send us a report to help us find the fault.</source>
        <translation>The client closed unexpectedly the last time it ran. You can send us a report to help us find the fault.</translation>
    </message>
    <message id="crashreport_dialog_full_report_caption">
        <source>Full report</source>
        <translation>Full report</translation>
    </message>
    <message id="crashreport_dialog_full_report_description">
        <source>A full report also holds the log messages and the recent game session of the crash.</source>
        <translation>A full report also holds the log messages and the recent game session of the crash.</translation>
    </message>
    <message id="crashreport_dialog_no_log_messages">
        <source>No log messages were recorded.</source>
        <translation>No log messages were recorded.</translation>
    </message>
    <message id="crashreport_dialog_send_full_report">
        <source>Send full report</source>
        <translation>Send full report</translation>
    </message>
    <message id="crashreport_dialog_user_comment">
        <source>Your comment</source>
        <translation>Your comment</translation>
    </message>
    <message id="create_account_caption">
        <source>Create Account</source>
        <translation>Create Account</translation>
    </message>
    <message id="create_account_dialog_already_registered">
        <source>I already have an account</source>
        <translation>I already have an account</translation>
    </message>
    <message id="create_account_dialog_caption">
        <source>Create Account</source>
        <translation>Create Account</translation>
    </message>
    <message id="create_account_dialog_change_world_label">
        <source>Change world</source>
        <translation>Change world</translation>
    </message>
    <message id="create_account_dialog_character_name_label">
        <source>Character name</source>
        <translation>Character name</translation>
    </message>
    <message id="create_account_dialog_character_sex_label">
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message id="create_account_dialog_character_world_label">
        <source>Game world</source>
        <translation>Game world</translation>
    </message>
    <message id="create_account_dialog_create_character_caption">
        <source>Create Character</source>
        <translation>Create Character</translation>
    </message>
    <message id="create_account_dialog_creation_date_label">
        <source>Creation date</source>
        <translation>Creation date</translation>
    </message>
    <message id="create_account_dialog_error_web_view_unavailable">
        <source>Account creation needs the client's web view, which does not start while the client runs as the root user. Start the client as a normal user to create an account.</source>
        <translation>Account creation needs the client's web view, which does not start while the client runs as the root user. Start the client as a normal user to create an account.</translation>
    </message>
    <message id="create_account_dialog_error_account_creation_disabled">
        <source>Accounts cannot be created at the moment. Please try again later.</source>
        <translation>Accounts cannot be created at the moment. Please try again later.</translation>
    </message>
    <message id="create_account_insecure_service_error">
        <source>The request was not sent: the address of the account creation service is not secure (https).</source>
        <translation>The request was not sent: the address of the account creation service is not secure (https).</translation>
    </message>
    <message id="create_account_dialog_google_recaptcha_text">
        <source>This page is protected by reCAPTCHA; the &lt;a href=&quot;https://www.example.invalid/legal/challenge-privacy&quot;&gt;privacy policy&lt;/a&gt; and the &lt;a href=&quot;https://www.example.invalid/legal/challenge-terms&quot;&gt;terms&lt;/a&gt; of the challenge apply.</source>
        <translation>This page is protected by reCAPTCHA; the &lt;a href=&quot;https://www.example.invalid/legal/challenge-privacy&quot;&gt;privacy policy&lt;/a&gt; and the &lt;a href=&quot;https://www.example.invalid/legal/challenge-terms&quot;&gt;terms&lt;/a&gt; of the challenge apply.</translation>
    </message>
    <message id="create_account_dialog_hardcore_pvp_help">
        <source>Characters can attack each other without restriction and lose more when they die.</source>
        <translation>Characters can attack each other without restriction and lose more when they die.</translation>
    </message>
    <message id="create_account_dialog_open_pvp_help">
        <source>Characters can attack each other; unjustified kills are punished.</source>
        <translation>Characters can attack each other; unjustified kills are punished.</translation>
    </message>
    <message id="create_account_dialog_optional_pvp_help">
        <source>Characters cannot attack each other.</source>
        <translation>Characters cannot attack each other.</translation>
    </message>
    <message id="create_account_dialog_password_criterion_passwordlength">
        <source>Between 10 and 29 characters</source>
        <translation>Between 10 and 29 characters</translation>
    </message>
    <message id="create_account_dialog_password_criterion_invalidcharacters">
        <source>No invalid characters</source>
        <translation>No invalid characters</translation>
    </message>
    <message id="create_account_dialog_password_criterion_haslowercase">
        <source>At least one lower-case letter</source>
        <translation>At least one lower-case letter</translation>
    </message>
    <message id="create_account_dialog_password_criterion_hasuppercase">
        <source>At least one upper-case letter</source>
        <translation>At least one upper-case letter</translation>
    </message>
    <message id="create_account_dialog_password_criterion_hasnumber">
        <source>At least one number</source>
        <translation>At least one number</translation>
    </message>
    <message id="create_account_dialog_password_hide_tooltip">
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message id="create_account_dialog_password_rules">
        <source>Password rules</source>
        <translation>Password rules</translation>
    </message>
    <message id="create_account_dialog_password_show_tooltip">
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message id="create_account_dialog_password_strength_0">
        <source>very weak</source>
        <translation>very weak</translation>
    </message>
    <message id="create_account_dialog_password_strength_1">
        <source>weak</source>
        <translation>weak</translation>
    </message>
    <message id="create_account_dialog_password_strength_2">
        <source>medium</source>
        <translation>medium</translation>
    </message>
    <message id="create_account_dialog_password_strength_3">
        <source>strong</source>
        <translation>strong</translation>
    </message>
    <message id="create_account_dialog_password_strength_4">
        <source>very strong</source>
        <translation>very strong</translation>
    </message>
    <message id="create_account_dialog_passwords_differ_warning">
        <source>The passwords differ.</source>
        <translation>The passwords differ.</translation>
    </message>
    <message id="create_account_dialog_players_online_label">
        <source>Players online</source>
        <translation>Players online</translation>
    </message>
    <message id="create_account_dialog_premium_only_help">
        <source>Only characters of premium accounts can play on this world.</source>
        <translation>Only characters of premium accounts can play on this world.</translation>
    </message>
    <message id="create_account_dialog_premium_only_label">
        <source>Premium only</source>
        <translation>Premium only</translation>
    </message>
    <message id="create_account_dialog_pvp_type_label">
        <source>PvP type</source>
        <translation>PvP type</translation>
    </message>
    <message id="create_account_dialog_reset_button_label">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="create_account_dialog_retro_hardcore_pvp_help">
        <source>Hardcore PvP under the rules of earlier times.</source>
        <translation>Hardcore PvP under the rules of earlier times.</translation>
    </message>
    <message id="create_account_dialog_retro_open_pvp_help">
        <source>Open PvP under the rules of earlier times.</source>
        <translation>Open PvP under the rules of earlier times.</translation>
    </message>
    <message id="create_account_dialog_select_a_game_world">
        <source>Select a Game World</source>
        <translation>Select a Game World</translation>
    </message>
    <message id="create_account_dialog_select_a_world_text">
        <source>Select world</source>
        <translation>Select world</translation>
    </message>
    <message id="create_account_dialog_start_playing">
        <source>Start playing</source>
        <translation>Start playing</translation>
    </message>
    <message id="create_account_dialog_suggest_create_account_dialog_character_name_label">
        <source>Suggest name</source>
        <translation>Suggest name</translation>
    </message>
    <message id="create_account_dialog_terms_and_services_which_is_long_text">
        <source>I accept the &lt;a href=&quot;https://www.example.invalid/legal/terms-of-service&quot;&gt;terms of service&lt;/a&gt; and the &lt;a href=&quot;https://www.example.invalid/legal/privacy-policy&quot;&gt;privacy policy&lt;/a&gt;.</source>
        <translation>I accept the &lt;a href=&quot;https://www.example.invalid/legal/terms-of-service&quot;&gt;terms of service&lt;/a&gt; and the &lt;a href=&quot;https://www.example.invalid/legal/privacy-policy&quot;&gt;privacy policy&lt;/a&gt;.</translation>
    </message>
    <message id="create_account_dialog_transfer_type_label">
        <source>Transfer type</source>
        <translation>Transfer type</translation>
    </message>
    <message id="create_account_dialog_transfer_types_help">
        <source>Whether characters may move to this world, and under which conditions.</source>
        <translation>Whether characters may move to this world, and under which conditions.</translation>
    </message>
    <message id="create_account_dialog_world_region_label">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="email_address">
        <source>E-mail address</source>
        <translation>E-mail address</translation>
    </message>
    <message id="email_address_gui_help_text">
        <source>Enter a valid e-mail address. You need it to confirm and recover your account.</source>
        <translation>Enter a valid e-mail address. You need it to confirm and recover your account.</translation>
    </message>
    <message id="enter_comment">
        <source>Describe what you were doing when the client closed.</source>
        <translation>Describe what you were doing when the client closed.</translation>
    </message>
    <message id="maincharacterchange_caption">
        <source>Change Main Character</source>
        <translation>Change Main Character</translation>
    </message>
    <message id="maincharacterchange_column_character">
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message id="maincharacterchange_column_world">
        <source>World</source>
        <translation>World</translation>
    </message>
    <message id="maincharacterchange_message_nocharacteravailable">
        <source>None of your characters can become your main character.</source>
        <translation>None of your characters can become your main character.</translation>
    </message>
    <message id="male">
        <source>male</source>
        <translation>male</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="repeat_password">
        <source>Repeat password</source>
        <translation>Repeat password</translation>
    </message>
    <message id="vocation">
        <source>Vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="Don&apos;t show again">
        <source>Don&apos;t show again</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message id="connecting_caption">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="connecting_description">
        <source>Connecting to the game world. Please wait.</source>
        <translation>Connecting to the game world. Please wait.</translation>
    </message>
    <message id="characterworldtransfer_caption">
        <source>World Transfer (%1/%2)</source>
        <translation>World Transfer (%1/%2)</translation>
    </message>
    <message id="characterworldtransfer_express_caption">
        <source>Express World Transfer (%1/%2)</source>
        <translation>Express World Transfer (%1/%2)</translation>
    </message>
    <message id="characterworldtransfer_charactername">
        <source>Character: %1</source>
        <translation>Character: %1</translation>
    </message>
    <message id="characterworldtransfer_restriction_explanation">
        <source>A character can only be transferred when it meets these conditions:</source>
        <translation>A character can only be transferred when it meets these conditions:</translation>
    </message>
    <message id="characterworldtransfer_redskull">
        <source>The character has a red skull.</source>
        <translation>The character has a red skull.</translation>
    </message>
    <message id="characterworldtransfer_no_redskull">
        <source>The character has no red skull.</source>
        <translation>The character has no red skull.</translation>
    </message>
    <message id="characterworldtransfer_blackskull">
        <source>The character has a black skull.</source>
        <translation>The character has a black skull.</translation>
    </message>
    <message id="characterworldtransfer_no_blackskull">
        <source>The character has no black skull.</source>
        <translation>The character has no black skull.</translation>
    </message>
    <message id="characterworldtransfer_guild_leader">
        <source>The character leads a guild.</source>
        <translation>The character leads a guild.</translation>
    </message>
    <message id="characterworldtransfer_not_guild_leader">
        <source>The character leads no guild.</source>
        <translation>The character leads no guild.</translation>
    </message>
    <message id="characterworldtransfer_house_owner">
        <source>The character owns a house.</source>
        <translation>The character owns a house.</translation>
    </message>
    <message id="characterworldtransfer_not_house_owner">
        <source>The character owns no house.</source>
        <translation>The character owns no house.</translation>
    </message>
    <message id="characterworldtransfer_coin_offers">
        <source>The character has coin offers in the market.</source>
        <translation>The character has coin offers in the market.</translation>
    </message>
    <message id="characterworldtransfer_no_coin_offers">
        <source>The character has no coin offers in the market.</source>
        <translation>The character has no coin offers in the market.</translation>
    </message>
    <message id="characterworldtransfer_transfer_possible">
        <source>The character can be transferred.</source>
        <translation>The character can be transferred.</translation>
    </message>
    <message id="characterworldtransfer_transfer_not_possible">
        <source>The character cannot be transferred now.</source>
        <translation>The character cannot be transferred now.</translation>
    </message>
    <message id="characterworldtransfer_select_world">
        <source>Target world:</source>
        <translation>Target world:</translation>
    </message>
    <message id="characterworldtransfer_missing_world_explanation">
        <source>Worlds that do not accept transfers are not listed.</source>
        <translation>Worlds that do not accept transfers are not listed.</translation>
    </message>
    <message id="characterworldtransfer_locked_explanation">
        <source>This world is locked for transfers at the moment.</source>
        <translation>This world is locked for transfers at the moment.</translation>
    </message>
    <message id="characterworldtransfer_world_name">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="characterworldtransfer_world_name_detail">
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message id="characterworldtransfer_world_premium">
        <source>premium only</source>
        <translation>premium only</translation>
    </message>
    <message id="characterworldtransfer_world_locked">
        <source>locked</source>
        <translation>locked</translation>
    </message>
    <message id="characterworldtransfer_world_premium_and_locked">
        <source>premium only, locked</source>
        <translation>premium only, locked</translation>
    </message>
    <message id="characterworldtransfer_targetworld">
        <source>Target world: %1</source>
        <translation>Target world: %1</translation>
    </message>
    <message id="characterworldtransfer_confirmation">
        <source>Please confirm that you understand:</source>
        <translation>Please confirm that you understand:</translation>
    </message>
    <message id="characterworldtransfer_guild_kick">
        <source>The character leaves its guild.</source>
        <translation>The character leaves its guild.</translation>
    </message>
    <message id="characterworldtransfer_divorce">
        <source>A marriage of the character ends.</source>
        <translation>A marriage of the character ends.</translation>
    </message>
    <message id="characterworldtransfer_housebid_cancel">
        <source>House bids of the character are cancelled.</source>
        <translation>House bids of the character are cancelled.</translation>
    </message>
    <message id="characterworldtransfer_market_cancel">
        <source>Market offers of the character are cancelled.</source>
        <translation>Market offers of the character are cancelled.</translation>
    </message>
    <message id="characterworldtransfer_latency_warning">
        <source>The new world may be farther away from you.</source>
        <translation>The new world may be farther away from you.</translation>
    </message>
    <message id="characterworldtransfer_departure_platform">
        <source>The character arrives at the new world&apos;s departure platform.</source>
        <translation>The character arrives at the new world&apos;s departure platform.</translation>
    </message>
    <message id="characterworldtransfer_confirm_checkbox">
        <source>I understand</source>
        <translation>I understand</translation>
    </message>
    <message id="context_use">
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message id="context_use_with">
        <source>Use with ...</source>
        <translation>Use with ...</translation>
    </message>
    <message id="context_look">
        <source>Look</source>
        <translation>Look</translation>
    </message>
    <message id="context_inspect_object">
        <source>Inspect</source>
        <translation>Inspect</translation>
    </message>
    <message id="context_invite_to_inspect_player">
        <source>Invite %1 to inspect you</source>
        <translation>Invite %1 to inspect you</translation>
    </message>
    <message id="context_ask_to_inspect">
        <source>Ask %1 for inspection</source>
        <translation>Ask %1 for inspection</translation>
    </message>
    <message id="context_allow_inspect_player">
        <source>Allow %1 to inspect you</source>
        <translation>Allow %1 to inspect you</translation>
    </message>
    <message id="context_inspect_player">
        <source>Inspect %1</source>
        <translation>Inspect %1</translation>
    </message>
    <message id="inspect_inspecting">
        <source>You are inspecting: %1</source>
        <translation>You are inspecting: %1</translation>
    </message>
    <message id="inspect_object_caption">
        <source>Inspect Object</source>
        <translation>Inspect Object</translation>
    </message>
    <message id="inspect_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="inspect_copy_information">
        <source>Copy the information to the clipboard</source>
        <translation>Copy the information to the clipboard</translation>
    </message>
    <message id="inspect_player_caption">
        <source>Inspect</source>
        <translation>Inspect</translation>
    </message>
    <message id="inspect_toggle_outfit">
        <source>Outfit</source>
        <translation>Outfit</translation>
    </message>
    <message id="inspect_player_details_toolitp">
        <source>Show the character's outfit</source>
        <translation>Show the character's outfit</translation>
    </message>
    <message id="inspect_equipment_details_tooltip">
        <source>Show the character's equipment</source>
        <translation>Show the character's equipment</translation>
    </message>
    <message id="inspect_skillwheel">
        <source>Wheel</source>
        <translation>Wheel</translation>
    </message>
    <message id="inspect_character_skillwheel_tooltip">
        <source>Show the character's wheel of destiny</source>
        <translation>Show the character's wheel of destiny</translation>
    </message>
    <message id="inspect_open_charinfo">
        <source>Character Info</source>
        <translation>Character Info</translation>
    </message>
    <message id="inspect_open_charinfo_tooltip">
        <source>Open your character information in the cyclopedia</source>
        <translation>Open your character information in the cyclopedia</translation>
    </message>
    <message id="podium_caption">
        <source>Configure Podium</source>
        <translation>Configure Podium</translation>
    </message>
    <message id="podium_show_outfit">
        <source>Show Creature</source>
        <translation>Show Creature</translation>
    </message>
    <message id="podium_show_podium">
        <source>Show Podium</source>
        <translation>Show Podium</translation>
    </message>
    <message id="outfitmemorial_caption">
        <source>Outfit Memorial</source>
        <translation>Outfit Memorial</translation>
    </message>
    <message id="outfitmemorial_tab_goldenoutfit">
        <source>Golden Outfit</source>
        <translation>Golden Outfit</translation>
    </message>
    <message id="outfitmemorial_tab_tokenoutfit">
        <source>Token Outfit</source>
        <translation>Token Outfit</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_noowner">
        <source>Nobody owns a golden outfit yet.</source>
        <translation>Nobody owns a golden outfit yet.</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_noowner">
        <source>Nobody owns a token outfit yet.</source>
        <translation>Nobody owns a token outfit yet.</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_header">
        <source>These characters own a golden outfit:</source>
        <translation>These characters own a golden outfit:</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_header">
        <source>These characters own a token outfit:</source>
        <translation>These characters own a token outfit:</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_fulloutfit">
        <source>Full outfit (%1 gold):</source>
        <translation>Full outfit (%1 gold):</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_oneaddonoutfit">
        <source>Outfit with one addon (%1 gold):</source>
        <translation>Outfit with one addon (%1 gold):</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_baseoutfit">
        <source>Base outfit (%1 gold):</source>
        <translation>Base outfit (%1 gold):</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_fulloutfit">
        <source>Full outfit (%1 silver tokens, %2 gold tokens):</source>
        <translation>Full outfit (%1 silver tokens, %2 gold tokens):</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_oneaddonoutfit">
        <source>Outfit with one addon (%1 silver tokens, %2 gold tokens):</source>
        <translation>Outfit with one addon (%1 silver tokens, %2 gold tokens):</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_baseoutfit">
        <source>Base outfit (%1 silver tokens, %2 gold tokens):</source>
        <translation>Base outfit (%1 silver tokens, %2 gold tokens):</translation>
    </message>
    <message id="outfitmemorial_list_entry">
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message id="outfit_preset_rename_dialog_caption">
        <source>Rename Preset</source>
        <translation>Rename Preset</translation>
    </message>
    <message id="outfit_preset_outfits_unavailable_tooltip">
        <source>You do not own every outfit, mount or summon of this preset.</source>
        <translation>You do not own every outfit, mount or summon of this preset.</translation>
    </message>
    <message id="outfitdialog_caption">
        <source>Select Outfit</source>
        <translation>Select Outfit</translation>
    </message>
    <message id="outfitdialog_caption_try_outfit">
        <source>Try Outfit</source>
        <translation>Try Outfit</translation>
    </message>
    <message id="outfitdialog_caption_try_mount">
        <source>Try Mount</source>
        <translation>Try Mount</translation>
    </message>
    <message id="outfitdialog_caption_hireling">
        <source>Select Hireling Outfit</source>
        <translation>Select Hireling Outfit</translation>
    </message>
    <message id="outfitdialog_caption_hireling_try">
        <source>Try Hireling Outfit</source>
        <translation>Try Hireling Outfit</translation>
    </message>
    <message id="outfitdialog_caption_character_info">
        <source>Outfits, Mounts and Summons</source>
        <translation>Outfits, Mounts and Summons</translation>
    </message>
    <message id="outfitdialog_caption_show_off_socket">
        <source>Configure Show-Off Socket</source>
        <translation>Configure Show-Off Socket</translation>
    </message>
    <message id="outfitdialog_tab_outfits">
        <source>Outfits</source>
        <translation>Outfits</translation>
    </message>
    <message id="outfitdialog_tab_mounts">
        <source>Mounts</source>
        <translation>Mounts</translation>
    </message>
    <message id="outfitdialog_tab_summons">
        <source>Summons</source>
        <translation>Summons</translation>
    </message>
    <message id="outfitdialog_tab_presets">
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message id="outfitdialog_direction_north">
        <source>N</source>
        <translation>N</translation>
    </message>
    <message id="outfitdialog_direction_east">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="outfitdialog_direction_south">
        <source>S</source>
        <translation>S</translation>
    </message>
    <message id="outfitdialog_direction_west">
        <source>W</source>
        <translation>W</translation>
    </message>
    <message id="outfitdialog_show_movement">
        <source>Show Movement</source>
        <translation>Show Movement</translation>
    </message>
    <message id="outfitdialog_show_floor">
        <source>Show Floor</source>
        <translation>Show Floor</translation>
    </message>
    <message id="outfitdialog_show_summon">
        <source>Show Summon</source>
        <translation>Show Summon</translation>
    </message>
    <message id="outfitdialog_mount">
        <source>Mount</source>
        <translation>Mount</translation>
    </message>
    <message id="outfitdialog_random_mount">
        <source>Random Mount</source>
        <translation>Random Mount</translation>
    </message>
    <message id="outfitdialog_show_socket">
        <source>Show Socket</source>
        <translation>Show Socket</translation>
    </message>
    <message id="outfitdialog_search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="outfitdialog_only_own">
        <source>Only Own</source>
        <translation>Only Own</translation>
    </message>
    <message id="outfitdialog_store">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="outfitdialog_store_tooltip">
        <source>Open this offer in the store</source>
        <translation>Open this offer in the store</translation>
    </message>
    <message id="outfitdialog_preset_new">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="outfitdialog_preset_overwrite">
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message id="outfitdialog_preset_apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="outfitdialog_preset_rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="outfitdialog_preset_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="outfitdialog_color_head">
        <source>Head</source>
        <translation>Head</translation>
    </message>
    <message id="outfitdialog_color_torso">
        <source>Torso</source>
        <translation>Torso</translation>
    </message>
    <message id="outfitdialog_color_legs">
        <source>Legs</source>
        <translation>Legs</translation>
    </message>
    <message id="outfitdialog_color_detail">
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message id="outfitdialog_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="outfitdialog_copy_colors_tooltip">
        <source>Copy these colours to the clipboard</source>
        <translation>Copy these colours to the clipboard</translation>
    </message>
    <message id="outfitdialog_paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="outfitdialog_paste_tooltip">
        <source>Take colours or a preset from the clipboard</source>
        <translation>Take colours or a preset from the clipboard</translation>
    </message>
    <message id="outfitdialog_first_addon">
        <source>Addon 1</source>
        <translation>Addon 1</translation>
    </message>
    <message id="outfitdialog_second_addon">
        <source>Addon 2</source>
        <translation>Addon 2</translation>
    </message>
    <message id="context_revoke_inspect_player">
        <source>Revoke %1's inspection permission</source>
        <translation>Revoke %1's inspection permission</translation>
    </message>
    <message id="context_wrap">
        <source>Wrap</source>
        <translation>Wrap</translation>
    </message>
    <message id="context_unwrap">
        <source>Unwrap</source>
        <translation>Unwrap</translation>
    </message>
    <message id="context_rotate">
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="context_configure_show_off_socket">
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message id="context_browsefield">
        <source>Browse Field</source>
        <translation>Browse Field</translation>
    </message>
    <message id="context_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="context_open_new_window">
        <source>Open in new window</source>
        <translation>Open in new window</translation>
    </message>
    <message id="context_open_parent_container">
        <source>Open parent container</source>
        <translation>Open parent container</translation>
    </message>
    <message id="context_move_up">
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message id="context_attack">
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
    <message id="context_stop_attack">
        <source>Stop Attack</source>
        <translation>Stop Attack</translation>
    </message>
    <message id="context_follow">
        <source>Follow</source>
        <translation>Follow</translation>
    </message>
    <message id="context_stop_follow">
        <source>Stop Follow</source>
        <translation>Stop Follow</translation>
    </message>
    <message id="context_copy_name">
        <source>Copy Name</source>
        <translation>Copy Name</translation>
    </message>
    <message id="context_message_to">
        <source>Message to %1</source>
        <translation>Message to %1</translation>
    </message>
    <message id="chat_invite_player_caption">
        <source>Invite Player</source>
        <translation>Invite Player</translation>
    </message>
    <message id="chat_exclude_player_caption">
        <source>Exclude Player</source>
        <translation>Exclude Player</translation>
    </message>
    <message id="chat_enter_character_name">
        <source>Enter the name of the character:</source>
        <translation>Enter the name of the character:</translation>
    </message>
    <message id="chat_save_contents">
        <source>Channel %1 saved at %2</source>
        <translation>Channel %1 saved at %2</translation>
    </message>
    <message id="chat_append_contents">
        <source>Channel %1 appended to %2</source>
        <translation>Channel %1 appended to %2</translation>
    </message>
    <message id="recently_traded_titel">
        <source>Recently Traded Character</source>
        <translation>Recently Traded Character</translation>
    </message>
    <message id="recently_traded_text">
        <source>The character %1 was traded recently. Its new owner may not be the player you knew.</source>
        <translation>The character %1 was traded recently. Its new owner may not be the player you knew.</translation>
    </message>
    <message id="chat_invalid_channel">
        <source>This command needs a channel tab.</source>
        <translation>This command needs a channel tab.</translation>
    </message>
    <message id="chat_account_warning_caption">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="chat_account_warning_description">
        <source>Your message holds your password. Never tell it to anyone: the message was not sent.</source>
        <translation>Your message holds your password. Never tell it to anyone: the message was not sent.</translation>
    </message>
    <message id="chat_close_channel_tooltip">
        <source>Close this channel</source>
        <translation>Close this channel</translation>
    </message>
    <message id="chat_show_server_messages_tooltip">
        <source>Show server messages in this channel</source>
        <translation>Show server messages in this channel</translation>
    </message>
    <message id="chat_hide_server_messages_tooltip">
        <source>Hide server messages in this channel</source>
        <translation>Hide server messages in this channel</translation>
    </message>
    <message id="chat_open_channel_tooltip">
        <source>Open a new channel</source>
        <translation>Open a new channel</translation>
    </message>
    <message id="chat_open_black_whitelist_tooltip">
        <source>Open the ignore list</source>
        <translation>Open the ignore list</translation>
    </message>
    <message id="chat_open_exiva_options_tooltip">
        <source>Choose who may locate you</source>
        <translation>Choose who may locate you</translation>
    </message>
    <message id="chat_open_exiva_options_disabled_tooltip">
        <source>Only players on optional PvP worlds choose who may locate them</source>
        <translation>Only players on optional PvP worlds choose who may locate them</translation>
    </message>
    <message id="chat_secondary_chat_channel_drop_area_tooltip">
        <source>Drop a tab here to show its channel beside the current one</source>
        <translation>Drop a tab here to show its channel beside the current one</translation>
    </message>
    <message id="chat_move_channels_right_tooltip">
        <source>Show the channels further left</source>
        <translation>Show the channels further left</translation>
    </message>
    <message id="chat_move_channels_left_tooltip">
        <source>Show the channels further right</source>
        <translation>Show the channels further right</translation>
    </message>
    <message id="chat_adjust_speech_volume_tooltip">
        <source>Say, yell or whisper</source>
        <translation>Say, yell or whisper</translation>
    </message>
    <message id="chat_mode_on">
        <source>Chat On</source>
        <translation>Chat On</translation>
    </message>
    <message id="chat_mode_off">
        <source>Chat Off</source>
        <translation>Chat Off</translation>
    </message>
    <message id="chat_mode_temporary_on">
        <source>Chat On*</source>
        <translation>Chat On*</translation>
    </message>
    <message id="chat_mode_button_tooltip">
        <source>Switch between typing chat and using the keys as hotkeys</source>
        <translation>Switch between typing chat and using the keys as hotkeys</translation>
    </message>
    <message id="chat_tab_lenshelp_caption">
        <source>Channel Tabs</source>
        <translation>Channel Tabs</translation>
    </message>
    <message id="chat_tab_lenshelp">
        <source>Every open channel has a tab. Click a tab to read its channel, drag it to change the order or drop it on the area on the right to read it beside the current channel. A tab flashes when a new message arrives.</source>
        <translation>Every open channel has a tab. Click a tab to read its channel, drag it to change the order or drop it on the area on the right to read it beside the current channel. A tab flashes when a new message arrives.</translation>
    </message>
    <message id="chat_lenshelp_caption">
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message id="chat_lenshelp">
        <source>Here you read the messages of the channel you chose. Select text with the mouse to copy it, click a highlighted word to say it, and right-click a message for more.</source>
        <translation>Here you read the messages of the channel you chose. Select text with the mouse to copy it, click a highlighted word to say it, and right-click a message for more.</translation>
    </message>
    <message id="context_close_chat">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="context_clear_chat">
        <source>Clear Messages</source>
        <translation>Clear Messages</translation>
    </message>
    <message id="context_show_server_messages">
        <source>Show Server Messages</source>
        <translation>Show Server Messages</translation>
    </message>
    <message id="context_hide_server_messages">
        <source>Hide Server Messages</source>
        <translation>Hide Server Messages</translation>
    </message>
    <message id="context_mute_chat_channel">
        <source>Mute Channel</source>
        <translation>Mute Channel</translation>
    </message>
    <message id="context_unmute_chat_channel">
        <source>Unmute Channel</source>
        <translation>Unmute Channel</translation>
    </message>
    <message id="context_show_as_secondary_chat">
        <source>Show as Secondary Chat</source>
        <translation>Show as Secondary Chat</translation>
    </message>
    <message id="context_select_as_secondary_chat">
        <source>Show %1 as Secondary Chat</source>
        <translation>Show %1 as Secondary Chat</translation>
    </message>
    <message id="context_hide_as_secondary_chat">
        <source>Hide Secondary Chat</source>
        <translation>Hide Secondary Chat</translation>
    </message>
    <message id="context_save_channel">
        <source>Save Channel</source>
        <translation>Save Channel</translation>
    </message>
    <message id="context_select_all">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="context_copy_message">
        <source>Copy Message</source>
        <translation>Copy Message</translation>
    </message>
    <message id="context_invite_to_channel">
        <source>Invite to private chat</source>
        <translation>Invite to private chat</translation>
    </message>
    <message id="context_mount">
        <source>Mount</source>
        <translation>Mount</translation>
    </message>
    <message id="context_dismount">
        <source>Dismount</source>
        <translation>Dismount</translation>
    </message>
    <message id="context_talk">
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message id="context_open_prey_dialog">
        <source>Open Prey Dialog</source>
        <translation>Open Prey Dialog</translation>
    </message>
    <message id="context_invite">
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message id="context_exclude">
        <source>Exclude</source>
        <translation>Exclude</translation>
    </message>
    <message id="context_create_mark">
        <source>Create Mark</source>
        <translation>Create Mark</translation>
    </message>
    <message id="context_edit_mark">
        <source>Edit Mark</source>
        <translation>Edit Mark</translation>
    </message>
    <message id="context_delete_mark">
        <source>Delete Mark</source>
        <translation>Delete Mark</translation>
    </message>
    <message id="context_select_outfit">
        <source>Set Outfit</source>
        <translation>Set Outfit</translation>
    </message>
    <message id="context_join_aggression">
        <source>Join %1's Attack</source>
        <translation>Join %1's Attack</translation>
    </message>
    <message id="context_invite_to_party">
        <source>Invite %1 to Party</source>
        <translation>Invite %1 to Party</translation>
    </message>
    <message id="context_join_party">
        <source>Join %1's Party</source>
        <translation>Join %1's Party</translation>
    </message>
    <message id="context_revoke_party_invitation">
        <source>Revoke %1's Invitation</source>
        <translation>Revoke %1's Invitation</translation>
    </message>
    <message id="context_pass_party_leadership">
        <source>Pass Leadership to %1</source>
        <translation>Pass Leadership to %1</translation>
    </message>
    <message id="context_leave_party">
        <source>Leave Party</source>
        <translation>Leave Party</translation>
    </message>
    <message id="context_shared_exp_on">
        <source>Enable Shared Experience</source>
        <translation>Enable Shared Experience</translation>
    </message>
    <message id="context_shared_exp_off">
        <source>Disable Shared Experience</source>
        <translation>Disable Shared Experience</translation>
    </message>
    <message id="speech_volume_vip_has_logged_in">
        <source>VIP %1 has logged in.</source>
        <translation>VIP %1 has logged in.</translation>
    </message>
    <message id="context_add_vip">
        <source>Add new VIP</source>
        <translation>Add new VIP</translation>
    </message>
    <message id="context_add_player_to_vip">
        <source>Add %1 to VIP list</source>
        <translation>Add %1 to VIP list</translation>
    </message>
    <message id="context_remove_vip">
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message id="context_edit_vip">
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
    <message id="context_add_vip_group">
        <source>Add new group</source>
        <translation>Add new group</translation>
    </message>
    <message id="context_remove_vip_group">
        <source>Remove group %1</source>
        <translation>Remove group %1</translation>
    </message>
    <message id="context_edit_vip_group">
        <source>Edit group %1</source>
        <translation>Edit group %1</translation>
    </message>
    <message id="context_sort_vip_by_name">
        <source>Sort by Name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="context_sort_vip_by_icon">
        <source>Sort by Type</source>
        <translation>Sort by Type</translation>
    </message>
    <message id="context_sort_vip_by_status">
        <source>Sort by Status</source>
        <translation>Sort by Status</translation>
    </message>
    <message id="context_hide_offline_vips">
        <source>Hide Offline VIPs</source>
        <translation>Hide Offline VIPs</translation>
    </message>
    <message id="context_show_offline_vips">
        <source>Show Offline VIPs</source>
        <translation>Show Offline VIPs</translation>
    </message>
    <message id="context_show_vip_groups">
        <source>Show Groups</source>
        <translation>Show Groups</translation>
    </message>
    <message id="context_hide_vip_groups">
        <source>Hide Groups</source>
        <translation>Hide Groups</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="context_trade">
        <source>Trade with ...</source>
        <translation>Trade with ...</translation>
    </message>
    <message id="context_report_statement">
        <source>Report Statement</source>
        <translation>Report Statement</translation>
    </message>
    <message id="context_report_name">
        <source>Report Name</source>
        <translation>Report Name</translation>
    </message>
    <message id="context_report_bot">
        <source>Report Bot/Macro</source>
        <translation>Report Bot/Macro</translation>
    </message>
    <message id="context_report_hireling_name">
        <source>Report Hireling Name</source>
        <translation>Report Hireling Name</translation>
    </message>
    <message id="context_report_text">
        <source>Report Text</source>
        <translation>Report Text</translation>
    </message>
    <message id="context_ignore">
        <source>Ignore %1</source>
        <translation>Ignore %1</translation>
    </message>
    <message id="context_unignore">
        <source>Unignore %1</source>
        <translation>Unignore %1</translation>
    </message>
    <message id="context_recently_traded">
        <source>Recently Traded</source>
        <translation>Recently Traded</translation>
    </message>
    <message id="context_edit_guild_message">
        <source>Edit Guild Message</source>
        <translation>Edit Guild Message</translation>
    </message>
    <message id="context_show_join_leave_messages">
        <source>Show Join/Leave Messages</source>
        <translation>Show Join/Leave Messages</translation>
    </message>
    <message id="context_hide_join_leave_messages">
        <source>Hide Join/Leave Messages</source>
        <translation>Hide Join/Leave Messages</translation>
    </message>
    <message id="context_report_coordinate">
        <source>Report Coordinate</source>
        <translation>Report Coordinate</translation>
    </message>
    <message id="context_report_typo">
        <source>Report Typo</source>
        <translation>Report Typo</translation>
    </message>
    <message id="context_buy_hireling_name_or_sex_change">
        <source>Buy Name or Sex Change</source>
        <translation>Buy Name or Sex Change</translation>
    </message>
    <message id="context_open_in_cyclopedia">
        <source>Open in Cyclopedia</source>
        <translation>Open in Cyclopedia</translation>
    </message>
    <message id="managecontainer_caption">
        <source>Manage Loot Containers</source>
        <translation>Manage Loot Containers</translation>
    </message>
    <message id="loot_categories_tooltip_caption">
        <source>Loot categories:&lt;br&gt;</source>
        <translation>Loot categories:&lt;br&gt;</translation>
    </message>
    <message id="obtain_categories_tooltip_caption">
        <source>Obtain categories:&lt;br&gt;</source>
        <translation>Obtain categories:&lt;br&gt;</translation>
    </message>
    <message id="confirm_move_to_stash_caption">
        <source>Move to Supply Stash</source>
        <translation>Move to Supply Stash</translation>
    </message>
    <message id="confirm_move_to_stash_text">
        <source>Do you really want to put everything in this container into your supply stash?</source>
        <translation>Do you really want to put everything in this container into your supply stash?</translation>
    </message>
    <message id="confirmation_do_not_show_again">
        <source>Do not ask again</source>
        <translation>Do not ask again</translation>
    </message>
    <message id="container_not_found">
        <source>Container not found</source>
        <translation>Container not found</translation>
    </message>
    <message id="selectamount_move_caption">
        <source>Move Objects</source>
        <translation>Move Objects</translation>
    </message>
    <message id="selectamount_stow_caption">
        <source>Stow Objects</source>
        <translation>Stow Objects</translation>
    </message>
    <message id="selectamount_retrieve_caption">
        <source>Retrieve Objects</source>
        <translation>Retrieve Objects</translation>
    </message>
    <message id="selectamount_set_desired_number">
        <source>Set the number of objects you want to %1:</source>
        <translation>Set the number of objects you want to %1:</translation>
    </message>
    <message id="selectamount_move">
        <source>move</source>
        <translation>move</translation>
    </message>
    <message id="selectamount_stow">
        <source>stow</source>
        <translation>stow</translation>
    </message>
    <message id="selectamount_retrieve">
        <source>retrieve</source>
        <translation>retrieve</translation>
    </message>
    <message id="context_add_to_loot_blackwhitelist">
        <source>Add to Loot List</source>
        <translation>Add to Loot List</translation>
    </message>
    <message id="context_remove_from_loot_blackwhitelist">
        <source>Remove from Loot List</source>
        <translation>Remove from Loot List</translation>
    </message>
    <message id="context_add_vip_to_exiva_whitelist">
        <source>Add %1 to Exiva List</source>
        <translation>Add %1 to Exiva List</translation>
    </message>
    <message id="context_remove_vip_from_exiva_whitelist">
        <source>Remove %1 from Exiva List</source>
        <translation>Remove %1 from Exiva List</translation>
    </message>
    <message id="exivaoptions_caption">
        <source>Exiva Options</source>
        <translation>Exiva Options</translation>
    </message>
    <message id="exivaoptions_allow_everyone">
        <source>Everyone may locate me with exiva</source>
        <translation>Everyone may locate me with exiva</translation>
    </message>
    <message id="exivaoptions_allow_selected_groups">
        <source>Only the following may locate me with exiva:</source>
        <translation>Only the following may locate me with exiva:</translation>
    </message>
    <message id="exivaoptions_allow_guild">
        <source>Members of my guild</source>
        <translation>Members of my guild</translation>
    </message>
    <message id="exivaoptions_allow_party">
        <source>Members of my party</source>
        <translation>Members of my party</translation>
    </message>
    <message id="exivaoptions_allow_VIPs">
        <source>Characters on my VIP list</source>
        <translation>Characters on my VIP list</translation>
    </message>
    <message id="exivaoptions_allow_characterr_whitelist">
        <source>The characters of this list</source>
        <translation>The characters of this list</translation>
    </message>
    <message id="exivaoptions_allow_guild_whitelist">
        <source>The members of the guilds of this list</source>
        <translation>The members of the guilds of this list</translation>
    </message>
    <message id="exivaoptions_allow_guild_war_info">
        <source>Members of guilds at war with yours may always locate you.</source>
        <translation>Members of guilds at war with yours may always locate you.</translation>
    </message>
    <message id="exivaoptions_character_whitelist_caption">
        <source>Characters:</source>
        <translation>Characters:</translation>
    </message>
    <message id="exivaoptions_guild_whitelist_caption">
        <source>Guilds:</source>
        <translation>Guilds:</translation>
    </message>
    <message id="exivaoptions_only_optional_pvp_caption">
        <source>Exiva Options</source>
        <translation>Exiva Options</translation>
    </message>
    <message id="exivaoptions_only_optional_pvp_text">
        <source>The exiva options can only be set on worlds where fighting other players is optional.</source>
        <translation>The exiva options can only be set on worlds where fighting other players is optional.</translation>
    </message>
    <message id="exivaoptions_toggle_allow_everyone_to_true">
        <source>Everyone may now locate you with exiva.</source>
        <translation>Everyone may now locate you with exiva.</translation>
    </message>
    <message id="exivaoptions_toggle_allow_everyone_to_false">
        <source>Only the groups you chose may now locate you with exiva.</source>
        <translation>Only the groups you chose may now locate you with exiva.</translation>
    </message>
    <message id="context_stash_stow_type">
        <source>Stow all items of this type</source>
        <translation>Stow all items of this type</translation>
    </message>
    <message id="context_stash_stow_container_content">
        <source>Stow container's content</source>
        <translation>Stow container's content</translation>
    </message>
    <message id="context_stash_open_stow_stack_dialog">
        <source>Stow ...</source>
        <translation>Stow ...</translation>
    </message>
    <message id="context_stash_open_retrieve_dialog">
        <source>Retrieve ...</source>
        <translation>Retrieve ...</translation>
    </message>
    <message id="context_trade_via_market">
        <source>Show in Market</source>
        <translation>Show in Market</translation>
    </message>
    <message id="context_gather_all_coop_loot">
        <source>Gather All</source>
        <translation>Gather All</translation>
    </message>
    <message id="context_loot">
        <source>Loot</source>
        <translation>Loot</translation>
    </message>
    <message id="context_loot_all">
        <source>Loot All</source>
        <translation>Loot All</translation>
    </message>
    <message id="context_store_dialog">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="context_keymodifier_shift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="context_keymodifier_ctrl">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="context_keymodifier_alt">
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message id="cut_text">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="paste_text">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="delete_text">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="select_all_text">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="cleave_percent_tooltip">
        <source>Your cleave attacks hit additional targets with %1% of their damage.</source>
        <translation>Your cleave attacks hit additional targets with %1% of their damage.</translation>
    </message>
    <message id="crit_damage_tooltip">
        <source>You have a %1% chance to deal %2% additional damage with a critical hit.</source>
        <translation>You have a %1% chance to deal %2% additional damage with a critical hit.</translation>
    </message>
    <message id="damage_reflection_tooltip">
        <source>You reflect %1 damage back to the attacker.</source>
        <translation>You reflect %1 damage back to the attacker.</translation>
    </message>
    <message id="exp_to_levelup_progress_tooltip">
        <source>You need %1 more experience points to gain a level.
At %2 experience points per hour this takes %3.</source>
        <translation>You need %1 more experience points to gain a level.
At %2 experience points per hour this takes %3.</translation>
    </message>
    <message id="exp_to_levelup_tooltip">
        <source>You need %1 more experience points to gain a level.</source>
        <translation>You need %1 more experience points to gain a level.</translation>
    </message>
    <message id="food_hungry_tooltip">
        <source>You are hungry.</source>
        <translation>You are hungry.</translation>
    </message>
    <message id="food_tooltip">
        <source>You are full for another %1.</source>
        <translation>You are full for another %1.</translation>
    </message>
    <message id="inventory_blessing_tooltip">
        <source>You are blessed by:
%1</source>
        <translation>You are blessed by:
%1</translation>
    </message>
    <message id="inventory_blessing_tooltip_empty">
        <source>You have no blessings.</source>
        <translation>You have no blessings.</translation>
    </message>
    <message id="inventory_capacity">
        <source>Cap:</source>
        <translation>Cap:</translation>
    </message>
    <message id="inventory_capacity_warning1">
        <source>You are carrying too much to pick up more.</source>
        <translation>You are carrying too much to pick up more.</translation>
    </message>
    <message id="inventory_capacity_warning2">
        <source>Drop or store some of your items to free capacity.</source>
        <translation>Drop or store some of your items to free capacity.</translation>
    </message>
    <message id="inventory_soul">
        <source>Soul:</source>
        <translation>Soul:</translation>
    </message>
    <message id="inventory_stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="loyalty_bonus">
        <source> (%1%2%3 loyalty bonus)</source>
        <translation> (%1%2%3 loyalty bonus)</translation>
    </message>
    <message id="magic_shield_capacity_tooltip">
        <source>Your magic shield absorbs %1 additional damage and %2% more of your mana.</source>
        <translation>Your magic shield absorbs %1 additional damage and %2% more of your mana.</translation>
    </message>
    <message id="no_stamina_left_tooltip">
        <source>You have no stamina left.</source>
        <translation>You have no stamina left.</translation>
    </message>
    <message id="offline_training_left_tooltip">
        <source>You can train offline for another %1.</source>
        <translation>You can train offline for another %1.</translation>
    </message>
    <message id="optionsmenu_statusbar_enabled">
        <source>Show Status Bar</source>
        <translation>Show Status Bar</translation>
    </message>
    <message id="optionsmenu_statuspanel_enabled">
        <source>Show Status Panel</source>
        <translation>Show Status Panel</translation>
    </message>
    <message id="perfect_shot_extra_damage_tooltip">
        <source>Your perfect shot deals %1 extra damage at a range of %2.</source>
        <translation>Your perfect shot deals %1 extra damage at a range of %2.</translation>
    </message>
    <message id="playerstatus_agony">
        <source>You are in agony.</source>
        <translation>You are in agony.</translation>
    </message>
    <message id="playerstatus_bleeding">
        <source>You are bleeding.</source>
        <translation>You are bleeding.</translation>
    </message>
    <message id="playerstatus_burning">
        <source>You are burning.</source>
        <translation>You are burning.</translation>
    </message>
    <message id="playerstatus_cursed">
        <source>You are cursed.</source>
        <translation>You are cursed.</translation>
    </message>
    <message id="playerstatus_dazzled">
        <source>You are dazzled.</source>
        <translation>You are dazzled.</translation>
    </message>
    <message id="playerstatus_drowning">
        <source>You are drowning.</source>
        <translation>You are drowning.</translation>
    </message>
    <message id="playerstatus_drunk">
        <source>You are drunk.</source>
        <translation>You are drunk.</translation>
    </message>
    <message id="playerstatus_electrified">
        <source>You are electrified.</source>
        <translation>You are electrified.</translation>
    </message>
    <message id="playerstatus_feared">
        <source>You are feared.</source>
        <translation>You are feared.</translation>
    </message>
    <message id="playerstatus_fighting">
        <source>You may not log out during a fight.</source>
        <translation>You may not log out during a fight.</translation>
    </message>
    <message id="playerstatus_freezing">
        <source>You are freezing.</source>
        <translation>You are freezing.</translation>
    </message>
    <message id="playerstatus_guildwar">
        <source>Your guild is at war.</source>
        <translation>Your guild is at war.</translation>
    </message>
    <message id="playerstatus_hasted">
        <source>You are hasted.</source>
        <translation>You are hasted.</translation>
    </message>
    <message id="playerstatus_hex_greater">
        <source>You are under a greater hex:&lt;br&gt;
%1&lt;br&gt;
%2&lt;br&gt;
%3</source>
        <translation>You are under a greater hex:&lt;br&gt;
%1&lt;br&gt;
%2&lt;br&gt;
%3</translation>
    </message>
    <message id="playerstatus_hex_greater_effect">
        <source>Your maximum hit points are reduced.</source>
        <translation>Your maximum hit points are reduced.</translation>
    </message>
    <message id="playerstatus_hex_intense">
        <source>You are under an intense hex:&lt;br&gt;
%1&lt;br&gt;
%2</source>
        <translation>You are under an intense hex:&lt;br&gt;
%1&lt;br&gt;
%2</translation>
    </message>
    <message id="playerstatus_hex_intense_effect">
        <source>Your damage is reduced.</source>
        <translation>Your damage is reduced.</translation>
    </message>
    <message id="playerstatus_hex_lesser">
        <source>You are under a lesser hex:&lt;br&gt;
%1</source>
        <translation>You are under a lesser hex:&lt;br&gt;
%1</translation>
    </message>
    <message id="playerstatus_hex_lesser_effect">
        <source>Healing is less effective on you.</source>
        <translation>Healing is less effective on you.</translation>
    </message>
    <message id="playerstatus_hrdamageincrease">
        <source>Hazard level 3:&lt;br&gt;
%1&lt;br&gt;
%2&lt;br&gt;
%3</source>
        <translation>Hazard level 3:&lt;br&gt;
%1&lt;br&gt;
%2&lt;br&gt;
%3</translation>
    </message>
    <message id="playerstatus_hrdamageincrease_effect">
        <source>Monsters deal %1% more damage.</source>
        <translation>Monsters deal %1% more damage.</translation>
    </message>
    <message id="playerstatus_hrhpandmanaloss">
        <source>Hazard level 5:&lt;br&gt;
%1&lt;br&gt;
%2&lt;br&gt;
%3&lt;br&gt;
%4&lt;br&gt;
%5</source>
        <translation>Hazard level 5:&lt;br&gt;
%1&lt;br&gt;
%2&lt;br&gt;
%3&lt;br&gt;
%4&lt;br&gt;
%5</translation>
    </message>
    <message id="playerstatus_hrhpandmanaloss_effect">
        <source>You lose %1% hit points and %2% mana now and then.</source>
        <translation>You lose %1% hit points and %2% mana now and then.</translation>
    </message>
    <message id="playerstatus_hrmonsterresurrection">
        <source>Hazard level 4:&lt;br&gt;
%1&lt;br&gt;
%2&lt;br&gt;
%3&lt;br&gt;
%4</source>
        <translation>Hazard level 4:&lt;br&gt;
%1&lt;br&gt;
%2&lt;br&gt;
%3&lt;br&gt;
%4</translation>
    </message>
    <message id="playerstatus_hrmonsterresurrection_effect">
        <source>Slain monsters rise again with a chance of %1%.</source>
        <translation>Slain monsters rise again with a chance of %1%.</translation>
    </message>
    <message id="playerstatus_hrmonsterteleport">
        <source>Hazard level 1:&lt;br&gt;
%1</source>
        <translation>Hazard level 1:&lt;br&gt;
%1</translation>
    </message>
    <message id="playerstatus_hrmonsterteleport_effect">
        <source>Monsters teleport to you with a chance of %1%.</source>
        <translation>Monsters teleport to you with a chance of %1%.</translation>
    </message>
    <message id="playerstatus_hrspawnoffurthermonsters">
        <source>Hazard level 2:&lt;br&gt;
%1&lt;br&gt;
%2</source>
        <translation>Hazard level 2:&lt;br&gt;
%1&lt;br&gt;
%2</translation>
    </message>
    <message id="playerstatus_hrspawnoffurthermonsters_effect">
        <source>Further monsters appear with a chance of %1%.</source>
        <translation>Further monsters appear with a chance of %1%.</translation>
    </message>
    <message id="playerstatus_hungry">
        <source>You are hungry.</source>
        <translation>You are hungry.</translation>
    </message>
    <message id="playerstatus_manashield">
        <source>You are protected by a magic shield.</source>
        <translation>You are protected by a magic shield.</translation>
    </message>
    <message id="playerstatus_paralysed">
        <source>You are paralysed.</source>
        <translation>You are paralysed.</translation>
    </message>
    <message id="playerstatus_pkflag_aggressor">
        <source>You are an aggressor.</source>
        <translation>You are an aggressor.</translation>
    </message>
    <message id="playerstatus_pkflag_attacker">
        <source>You have attacked an unmarked player.</source>
        <translation>You have attacked an unmarked player.</translation>
    </message>
    <message id="playerstatus_pkflag_excessive_playerkiller">
        <source>You have killed too many unmarked players.</source>
        <translation>You have killed too many unmarked players.</translation>
    </message>
    <message id="playerstatus_pkflag_partymode">
        <source>You are a member of a party.</source>
        <translation>You are a member of a party.</translation>
    </message>
    <message id="playerstatus_pkflag_playerkiller">
        <source>You have killed an unmarked player.</source>
        <translation>You have killed an unmarked player.</translation>
    </message>
    <message id="playerstatus_pkflag_revenge">
        <source>You may take revenge on a player who killed you.</source>
        <translation>You may take revenge on a player who killed you.</translation>
    </message>
    <message id="playerstatus_poisoned">
        <source>You are poisoned.</source>
        <translation>You are poisoned.</translation>
    </message>
    <message id="playerstatus_pz">
        <source>You are within a protection zone.</source>
        <translation>You are within a protection zone.</translation>
    </message>
    <message id="playerstatus_pzblock">
        <source>You may not enter a protection zone.</source>
        <translation>You may not enter a protection zone.</translation>
    </message>
    <message id="playerstatus_rooted">
        <source>You are rooted.</source>
        <translation>You are rooted.</translation>
    </message>
    <message id="playerstatus_rotten_blood_extra_monster">
        <source>Further monsters appear with a chance of %1%.</source>
        <translation>Further monsters appear with a chance of %1%.</translation>
    </message>
    <message id="playerstatus_rotten_blood_extra_spells">
        <source>Monsters cast additional spells.</source>
        <translation>Monsters cast additional spells.</translation>
    </message>
    <message id="playerstatus_rotten_blood_intro">
        <source>Rotten blood taints you.</source>
        <translation>Rotten blood taints you.</translation>
    </message>
    <message id="playerstatus_rotten_blood_intro_final_taint">
        <source>This is the final taint.</source>
        <translation>This is the final taint.</translation>
    </message>
    <message id="playerstatus_rotten_blood_monster_swap">
        <source>Monsters swap with stronger ones with a chance of %1%.</source>
        <translation>Monsters swap with stronger ones with a chance of %1%.</translation>
    </message>
    <message id="playerstatus_rotten_blood_more_damage">
        <source>Monsters deal %1% more damage.</source>
        <translation>Monsters deal %1% more damage.</translation>
    </message>
    <message id="playerstatus_strengthened">
        <source>You are strengthened.</source>
        <translation>You are strengthened.</translation>
    </message>
    <message id="skill_progress_tooltip">
        <source>You have %1% to go.</source>
        <translation>You have %1% to go.</translation>
    </message>
    <message id="skill_progress_tooltip_almost_there">
        <source>You have almost reached the next level.</source>
        <translation>You have almost reached the next level.</translation>
    </message>
    <message id="special_magic_skillboost_caption">
        <source>Magic level bonuses:</source>
        <translation>Magic level bonuses:</translation>
    </message>
    <message id="special_magic_skillboost_element">
        <source>%1: %2%3</source>
        <translation>%1: %2%3</translation>
    </message>
    <message id="stamina_left_malus_tooltip">
        <source>You have %1 of stamina left. You gain less experience.</source>
        <translation>You have %1 of stamina left. You gain less experience.</translation>
    </message>
    <message id="stamina_left_premium_tooltip">
        <source>You have %1 of stamina left. You gain more experience.</source>
        <translation>You have %1 of stamina left. You gain more experience.</translation>
    </message>
    <message id="stamina_left_tooltip">
        <source>You have %1 of stamina left.</source>
        <translation>You have %1 of stamina left.</translation>
    </message>
    <message id="statusbar_position_bottom">
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message id="statusbar_position_left">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="statusbar_position_right">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="statusbar_position_top">
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message id="statusbar_show_axe_fighting">
        <source>Show Axe Fighting</source>
        <translation>Show Axe Fighting</translation>
    </message>
    <message id="statusbar_show_club_fighting">
        <source>Show Club Fighting</source>
        <translation>Show Club Fighting</translation>
    </message>
    <message id="statusbar_show_distance_fighting">
        <source>Show Distance Fighting</source>
        <translation>Show Distance Fighting</translation>
    </message>
    <message id="statusbar_show_fishing">
        <source>Show Fishing</source>
        <translation>Show Fishing</translation>
    </message>
    <message id="statusbar_show_fist_fighting">
        <source>Show Fist Fighting</source>
        <translation>Show Fist Fighting</translation>
    </message>
    <message id="statusbar_show_level">
        <source>Show Level</source>
        <translation>Show Level</translation>
    </message>
    <message id="statusbar_show_magic_level">
        <source>Show Magic Level</source>
        <translation>Show Magic Level</translation>
    </message>
    <message id="statusbar_show_shielding">
        <source>Show Shielding</source>
        <translation>Show Shielding</translation>
    </message>
    <message id="statusbar_show_sword_fighting">
        <source>Show Sword Fighting</source>
        <translation>Show Sword Fighting</translation>
    </message>
    <message id="statusbar_style_compact">
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message id="statusbar_style_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="statusbar_style_large">
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message id="statusbar_style_parallel">
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message id="time_minutes_and_seconds">
        <source>%1 minutes and %2 seconds</source>
        <translation>%1 minutes and %2 seconds</translation>
    </message>
    <message id="x_of_y_foos_left_tooltips">
        <source>You have %1 of %2 %3 left.</source>
        <translation>You have %1 of %2 %3 left.</translation>
    </message>
    <message id="xp_gain_default_tooltip">
        <source>Your current experience gain is %1%.
Base: %2%</source>
        <translation>Your current experience gain is %1%.
Base: %2%</translation>
    </message>
    <message id="xp_gain_hunting_bonus_tooltip">
        <source>Stamina bonus: x%1 (%2 left)</source>
        <translation>Stamina bonus: x%1 (%2 left)</translation>
    </message>
    <message id="xp_gain_hunting_malus_tooltip">
        <source>Stamina malus: x%1</source>
        <translation>Stamina malus: x%1</translation>
    </message>
    <message id="xp_gain_lowlevel_tooltip">
        <source>Low level bonus: +%1%</source>
        <translation>Low level bonus: +%1%</translation>
    </message>
    <message id="xp_gain_storeboost_paused_tooltip">
        <source>Store boost: +%1% (paused)</source>
        <translation>Store boost: +%1% (paused)</translation>
    </message>
    <message id="xp_gain_storeboost_running_tooltip">
        <source>Store boost: +%1% (%2 left)</source>
        <translation>Store boost: +%1% (%2 left)</translation>
    </message>
    <message id="aboutdialog_allrightsreserved">
        <source>All rights reserved.</source>
        <translation>All rights reserved.</translation>
    </message>
    <message id="aboutdialog_caption">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="aboutdialog_clientversion">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="aboutdialog_clientype_regular">
        <source>Zarno Client</source>
        <translation>Zarno Client</translation>
    </message>
    <message id="aboutdialog_copyright">
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
    <message id="aboutdialog_licenses">
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message id="aboutdialog_linux">
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message id="aboutdialog_macosx">
        <source>macOS</source>
        <translation>macOS</translation>
    </message>
    <message id="aboutdialog_qt_attribution">
        <source>This program uses Qt, the cross-platform toolkit.</source>
        <translation>This program uses Qt, the cross-platform toolkit.</translation>
    </message>
    <message id="aboutdialog_qt_license">
        <source>Qt is used under the GNU Lesser General Public License version 3.</source>
        <translation>Qt is used under the GNU Lesser General Public License version 3.</translation>
    </message>
    <message id="aboutdialog_qt_source">
        <source>The source code of Qt is available from the Qt Project.</source>
        <translation>The source code of Qt is available from the Qt Project.</translation>
    </message>
    <message id="aboutdialog_website">
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message id="aboutdialog_windows">
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="bugreport_caption">
        <source>Report a Bug</source>
        <translation>Report a Bug</translation>
    </message>
    <message id="screenshot_saved">
        <source>Screenshot saved (%1) in %2.</source>
        <translation>Screenshot saved (%1) in %2.</translation>
    </message>
    <message id="insulting_reason_caption">
        <source>Insulting</source>
        <translation>Insulting</translation>
    </message>
    <message id="insulting_statement_example">
        <source>For example a statement that is insulting.</source>
        <translation>For example a statement that is insulting.</translation>
    </message>
    <message id="racist_reason_caption">
        <source>Racist</source>
        <translation>Racist</translation>
    </message>
    <message id="racist_statement_example">
        <source>For example a statement that is racist.</source>
        <translation>For example a statement that is racist.</translation>
    </message>
    <message id="sexually_related_reason_caption">
        <source>Sexually related</source>
        <translation>Sexually related</translation>
    </message>
    <message id="sexually_related_statement_example">
        <source>For example a statement that is sexually related.</source>
        <translation>For example a statement that is sexually related.</translation>
    </message>
    <message id="drug_related_reason_caption">
        <source>Drug related</source>
        <translation>Drug related</translation>
    </message>
    <message id="drug_related_statement_example">
        <source>For example a statement that is drug related.</source>
        <translation>For example a statement that is drug related.</translation>
    </message>
    <message id="harassing_reason_caption">
        <source>Harassing</source>
        <translation>Harassing</translation>
    </message>
    <message id="harassing_statement_example">
        <source>For example a statement that is harassing.</source>
        <translation>For example a statement that is harassing.</translation>
    </message>
    <message id="generally_objectionable_reason_caption">
        <source>Generally objectionable</source>
        <translation>Generally objectionable</translation>
    </message>
    <message id="generally_objectionable_statement_example">
        <source>For example a statement that is generally objectionable.</source>
        <translation>For example a statement that is generally objectionable.</translation>
    </message>
    <message id="duplicated_statement_reason_caption">
        <source>Repeated statement</source>
        <translation>Repeated statement</translation>
    </message>
    <message id="duplicated_statement_statement_example">
        <source>For example a statement that is repeated statement.</source>
        <translation>For example a statement that is repeated statement.</translation>
    </message>
    <message id="badly_formatted_nonsensical_reason_caption">
        <source>Badly formatted or nonsensical</source>
        <translation>Badly formatted or nonsensical</translation>
    </message>
    <message id="badly_formatted_nonsensical_statement_example">
        <source>For example a statement that is badly formatted or nonsensical.</source>
        <translation>For example a statement that is badly formatted or nonsensical.</translation>
    </message>
    <message id="advertising_brand_reason_caption">
        <source>Advertising a brand, product or service</source>
        <translation>Advertising a brand, product or service</translation>
    </message>
    <message id="advertising_brand_statement_example">
        <source>For example a statement that is advertising a brand, product or service.</source>
        <translation>For example a statement that is advertising a brand, product or service.</translation>
    </message>
    <message id="advertising_rl_reason_caption">
        <source>Advertising content not related to the game</source>
        <translation>Advertising content not related to the game</translation>
    </message>
    <message id="advertising_rl_statement_example">
        <source>For example a statement that is advertising content not related to the game.</source>
        <translation>For example a statement that is advertising content not related to the game.</translation>
    </message>
    <message id="advertising_money_reason_caption">
        <source>Advertising the trade of game items for real money</source>
        <translation>Advertising the trade of game items for real money</translation>
    </message>
    <message id="advertising_money_statement_example">
        <source>For example a statement that is advertising the trade of game items for real money.</source>
        <translation>For example a statement that is advertising the trade of game items for real money.</translation>
    </message>
    <message id="religious_political_reason_caption">
        <source>Religious or political view</source>
        <translation>Religious or political view</translation>
    </message>
    <message id="religious_political_statement_example">
        <source>For example a statement that is religious or political view.</source>
        <translation>For example a statement that is religious or political view.</translation>
    </message>
    <message id="off_topic_reason_caption">
        <source>Off-topic public statement</source>
        <translation>Off-topic public statement</translation>
    </message>
    <message id="off_topic_statement_example">
        <source>For example a statement that is off-topic public statement.</source>
        <translation>For example a statement that is off-topic public statement.</translation>
    </message>
    <message id="violating_language_restriction_reason_caption">
        <source>Not in the language of the channel</source>
        <translation>Not in the language of the channel</translation>
    </message>
    <message id="violating_language_restriction_statement_example">
        <source>For example a statement that is not in the language of the channel.</source>
        <translation>For example a statement that is not in the language of the channel.</translation>
    </message>
    <message id="disclosing_personal_data_reason_caption">
        <source>Disclosing personal data of others</source>
        <translation>Disclosing personal data of others</translation>
    </message>
    <message id="disclosing_personal_data_statement_example">
        <source>For example a statement that is disclosing personal data of others.</source>
        <translation>For example a statement that is disclosing personal data of others.</translation>
    </message>
    <message id="supporting_rule_violation_reason_caption">
        <source>Supporting or calling for a rule violation</source>
        <translation>Supporting or calling for a rule violation</translation>
    </message>
    <message id="supporting_rule_violation_statement_example">
        <source>For example a statement that is supporting or calling for a rule violation.</source>
        <translation>For example a statement that is supporting or calling for a rule violation.</translation>
    </message>
    <message id="bug_abuse_reason_caption">
        <source>Abusing a bug</source>
        <translation>Abusing a bug</translation>
    </message>
    <message id="bug_abuse_statement_example">
        <source>For example a statement that is abusing a bug.</source>
        <translation>For example a statement that is abusing a bug.</translation>
    </message>
    <message id="using_unofficial_software_to_play_reason_caption">
        <source>Playing with unofficial software</source>
        <translation>Playing with unofficial software</translation>
    </message>
    <message id="using_unofficial_software_to_play_statement_example">
        <source>For example a statement that is playing with unofficial software.</source>
        <translation>For example a statement that is playing with unofficial software.</translation>
    </message>
    <message id="pretending_to_be_halvorn_reason_caption">
        <source>Pretending to be a member of the game staff</source>
        <translation>Pretending to be a member of the game staff</translation>
    </message>
    <message id="pretending_to_be_halvorn_statement_example">
        <source>For example a statement that is pretending to be a member of the game staff.</source>
        <translation>For example a statement that is pretending to be a member of the game staff.</translation>
    </message>
    <message id="wrong_information_about_halvorn_reason_caption">
        <source>Spreading false information about the game staff</source>
        <translation>Spreading false information about the game staff</translation>
    </message>
    <message id="wrong_information_about_halvorn_statement_example">
        <source>For example a statement that is spreading false information about the game staff.</source>
        <translation>For example a statement that is spreading false information about the game staff.</translation>
    </message>
    <message id="boycott_halvorn_reason_caption">
        <source>Calling for a boycott of the game</source>
        <translation>Calling for a boycott of the game</translation>
    </message>
    <message id="boycott_halvorn_statement_example">
        <source>For example a statement that is calling for a boycott of the game.</source>
        <translation>For example a statement that is calling for a boycott of the game.</translation>
    </message>
    <message id="false_information_to_halvorn_reason_caption">
        <source>Giving false information to the game staff</source>
        <translation>Giving false information to the game staff</translation>
    </message>
    <message id="false_information_to_halvorn_statement_example">
        <source>For example a statement that is giving false information to the game staff.</source>
        <translation>For example a statement that is giving false information to the game staff.</translation>
    </message>
    <message id="account_theft_reason_caption">
        <source>Stealing or trading accounts</source>
        <translation>Stealing or trading accounts</translation>
    </message>
    <message id="account_theft_statement_example">
        <source>For example a statement that is stealing or trading accounts.</source>
        <translation>For example a statement that is stealing or trading accounts.</translation>
    </message>
    <message id="attacking_halvorn_reason_caption">
        <source>Attacking the game service</source>
        <translation>Attacking the game service</translation>
    </message>
    <message id="attacking_halvorn_statement_example">
        <source>For example a statement that is attacking the game service.</source>
        <translation>For example a statement that is attacking the game service.</translation>
    </message>
    <message id="applicable_law_reason_caption">
        <source>Breaking applicable law</source>
        <translation>Breaking applicable law</translation>
    </message>
    <message id="applicable_law_statement_example">
        <source>For example a statement that is breaking applicable law.</source>
        <translation>For example a statement that is breaking applicable law.</translation>
    </message>
    <message id="zarno_service_agreement_reason_caption">
        <source>Breaking the service agreement</source>
        <translation>Breaking the service agreement</translation>
    </message>
    <message id="zarno_service_agreement_statement_example">
        <source>For example a statement that is breaking the service agreement.</source>
        <translation>For example a statement that is breaking the service agreement.</translation>
    </message>
    <message id="right_third_party_reason_caption">
        <source>Violating the rights of a third party</source>
        <translation>Violating the rights of a third party</translation>
    </message>
    <message id="right_third_party_statement_example">
        <source>For example a statement that is violating the rights of a third party.</source>
        <translation>For example a statement that is violating the rights of a third party.</translation>
    </message>
    <message id="insulting_name_example">
        <source>For example a name that is insulting.</source>
        <translation>For example a name that is insulting.</translation>
    </message>
    <message id="racist_name_example">
        <source>For example a name that is racist.</source>
        <translation>For example a name that is racist.</translation>
    </message>
    <message id="sexually_related_name_example">
        <source>For example a name that is sexually related.</source>
        <translation>For example a name that is sexually related.</translation>
    </message>
    <message id="drug_related_name_example">
        <source>For example a name that is drug related.</source>
        <translation>For example a name that is drug related.</translation>
    </message>
    <message id="harassing_name_example">
        <source>For example a name that is harassing.</source>
        <translation>For example a name that is harassing.</translation>
    </message>
    <message id="generally_objectionable_name_example">
        <source>For example a name that is generally objectionable.</source>
        <translation>For example a name that is generally objectionable.</translation>
    </message>
    <message id="advertising_brand_name_example">
        <source>For example a name that is advertising a brand, product or service.</source>
        <translation>For example a name that is advertising a brand, product or service.</translation>
    </message>
    <message id="advertising_rl_name_example">
        <source>For example a name that is advertising content not related to the game.</source>
        <translation>For example a name that is advertising content not related to the game.</translation>
    </message>
    <message id="advertising_money_name_example">
        <source>For example a name that is advertising the trade of game items for real money.</source>
        <translation>For example a name that is advertising the trade of game items for real money.</translation>
    </message>
    <message id="religious_political_name_example">
        <source>For example a name that is religious or political view.</source>
        <translation>For example a name that is religious or political view.</translation>
    </message>
    <message id="supporting_rule_violation_name_example">
        <source>For example a name that is supporting or calling for a rule violation.</source>
        <translation>For example a name that is supporting or calling for a rule violation.</translation>
    </message>
    <message id="using_unofficial_software_to_play_bot_example">
        <source>For example a character that moves, fights and loots on its own for hours without a player.</source>
        <translation>For example a character that moves, fights and loots on its own for hours without a player.</translation>
    </message>
    <message id="report_violation_caption">
        <source>Report %1</source>
        <translation>Report %1</translation>
    </message>
    <message id="report_violation_type_bot">
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message id="report_violation_type_statement">
        <source>Statement</source>
        <translation>Statement</translation>
    </message>
    <message id="report_violation_type_text">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="new_report_too_soon_error">
        <source>Your last report has not been processed yet. Please wait before you send another one.</source>
        <translation>Your last report has not been processed yet. Please wait before you send another one.</translation>
    </message>
    <message id="report_violation_translation">
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message id="report_violation_comment">
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message id="report_violation_reason">
        <source>Rule</source>
        <translation>Rule</translation>
    </message>
    <message id="quest_tracker_caption">
        <source>Quest Tracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="quest_tracker_track_new">
        <source>Track new missions</source>
        <translation>Track new missions</translation>
    </message>
    <message id="quest_tracker_remove_tracked">
        <source>Stop tracking this mission</source>
        <translation>Stop tracking this mission</translation>
    </message>
    <message id="quest_tracker_remove_all">
        <source>Stop tracking all missions</source>
        <translation>Stop tracking all missions</translation>
    </message>
    <message id="quest_tracker_options_tooltip">
        <source>Options of the quest tracker</source>
        <translation>Options of the quest tracker</translation>
    </message>
    <message id="quest_tracker_widget_lenshelp_caption">
        <source>Quest Tracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="quest_tracker_widget_lenshelp">
        <source>The quest tracker shows the missions you chose in the quest log. A mission the server has just updated is highlighted. Right-click a mission to stop tracking it.</source>
        <translation>The quest tracker shows the missions you chose in the quest log. A mission the server has just updated is highlighted. Right-click a mission to stop tracking it.</translation>
    </message>
    <message id="bugreport_description">
        <source>Choose what kind of problem you found and describe it.</source>
        <translation>Choose what kind of problem you found and describe it.</translation>
    </message>
    <message id="bugreport_not_allowed">
        <source>You cannot send bug reports right now:</source>
        <translation>You cannot send bug reports right now:</translation>
    </message>
    <message id="bugreport_not_allowed_reason_blacklisted">
        <source>Your account may not send bug reports.</source>
        <translation>Your account may not send bug reports.</translation>
    </message>
    <message id="bugreport_not_allowed_reason_not_enough_loyalty">
        <source>Your account is not old enough to send bug reports.</source>
        <translation>Your account is not old enough to send bug reports.</translation>
    </message>
    <message id="bugreport_not_allowed_reason_not_yet_set">
        <source>The game world has not yet told whether you may send bug reports.</source>
        <translation>The game world has not yet told whether you may send bug reports.</translation>
    </message>
    <message id="bugreport_not_allowed_reason_too_many_reports">
        <source>You have sent too many bug reports recently.</source>
        <translation>You have sent too many bug reports recently.</translation>
    </message>
    <message id="bugreport_type_map">
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message id="bugreport_type_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="bugreport_type_technical">
        <source>Technical</source>
        <translation>Technical</translation>
    </message>
    <message id="bugreport_type_typo">
        <source>Typo</source>
        <translation>Typo</translation>
    </message>
    <message id="client_too_old">
        <source>This client is too old for the game world. Restart it to update?</source>
        <translation>This client is too old for the game world. Restart it to update?</translation>
    </message>
    <message id="connection_failed_caption">
        <source>Connection Failed</source>
        <translation>Connection Failed</translation>
    </message>
    <message id="connection_failed_with_reason">
        <source>The connection to the game world could not be established: %1</source>
        <translation>The connection to the game world could not be established: %1</translation>
    </message>
    <message id="connection_lost_caption">
        <source>Connection Lost</source>
        <translation>Connection Lost</translation>
    </message>
    <message id="connection_lost_with_reason">
        <source>The connection to the game world was lost: %1</source>
        <translation>The connection to the game world was lost: %1</translation>
    </message>
    <message id="fps_text">
        <source>FPS: %1</source>
        <translation>FPS: %1</translation>
    </message>
    <message id="game_server_not_responding">
        <source>The game world does not answer.</source>
        <translation>The game world does not answer.</translation>
    </message>
    <message id="game_server_not_responding_delay">
        <source>Waiting %1 more.</source>
        <translation>Waiting %1 more.</translation>
    </message>
    <message id="gameserver_reconnection_attempt">
        <source>Connecting again, attempt %1.</source>
        <translation>Connecting again, attempt %1.</translation>
    </message>
    <message id="graphics_setting_requires_restart_caption">
        <source>Restart Required</source>
        <translation>Restart Required</translation>
    </message>
    <message id="graphics_setting_requires_restart_text">
        <source>The new graphics settings take effect after a restart of the client.</source>
        <translation>The new graphics settings take effect after a restart of the client.</translation>
    </message>
    <message id="howtoruleviolationreport_caption">
        <source>Reporting Rule Violations</source>
        <translation>Reporting Rule Violations</translation>
    </message>
    <message id="howtoruleviolationreport_text">
        <source>Open the context menu on a player or a statement and choose &quot;Report Rule Violation&quot;.</source>
        <translation>Open the context menu on a player or a statement and choose &quot;Report Rule Violation&quot;.</translation>
    </message>
    <message id="latency_high">
        <source>High latency</source>
        <translation>High latency</translation>
    </message>
    <message id="latency_low">
        <source>Low latency</source>
        <translation>Low latency</translation>
    </message>
    <message id="latency_measuring">
        <source>Measuring latency</source>
        <translation>Measuring latency</translation>
    </message>
    <message id="latency_medium">
        <source>Medium latency</source>
        <translation>Medium latency</translation>
    </message>
    <message id="latency_text">
        <source>%1 (%2 ms)</source>
        <translation>%1 (%2 ms)</translation>
    </message>
    <message id="link_copy_warning_body">
        <source>You are about to copy a link. Links may lead to harmful pages. Copy it anyway?</source>
        <translation>You are about to copy a link. Links may lead to harmful pages. Copy it anyway?</translation>
    </message>
    <message id="link_copy_warning_caption">
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message id="abort">
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message id="login_wait_delay">
        <source>Please wait %1.</source>
        <translation>Please wait %1.</translation>
    </message>
    <message id="openchannel_caption">
        <source>Open Channel</source>
        <translation>Open Channel</translation>
    </message>
    <message id="openchannel_description">
        <source>Choose a channel, or enter the name of a player to talk to in private.</source>
        <translation>Choose a channel, or enter the name of a player to talk to in private.</translation>
    </message>
    <message id="openchannel_open_button">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="openchannel_private_channel_name">
        <source>Private conversation with:</source>
        <translation>Private conversation with:</translation>
    </message>
    <message id="optionsmenu_about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="optionsmenu_action_bars">
        <source>Action Bars</source>
        <translation>Action Bars</translation>
    </message>
    <message id="optionsmenu_action_buttons_hotkeys">
        <source>Action Button Hotkeys</source>
        <translation>Action Button Hotkeys</translation>
    </message>
    <message id="optionsmenu_backup">
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message id="optionsmenu_basic_options">
        <source>Basic Options</source>
        <translation>Basic Options</translation>
    </message>
    <message id="optionsmenu_battle_sounds">
        <source>Battle Sounds</source>
        <translation>Battle Sounds</translation>
    </message>
    <message id="optionsmenu_button_bar">
        <source>Button Bar</source>
        <translation>Button Bar</translation>
    </message>
    <message id="optionsmenu_compendium">
        <source>Compendium</source>
        <translation>Compendium</translation>
    </message>
    <message id="optionsmenu_confirm_options_import_caption">
        <source>Import Options</source>
        <translation>Import Options</translation>
    </message>
    <message id="optionsmenu_confirm_options_import_text">
        <source>Importing replaces your current options and character settings. Continue?</source>
        <translation>Importing replaces your current options and character settings. Continue?</translation>
    </message>
    <message id="optionsmenu_console">
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message id="optionsmenu_controls">
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message id="optionsmenu_default_hotkeys">
        <source>Default Hotkeys</source>
        <translation>Default Hotkeys</translation>
    </message>
    <message id="optionsmenu_default_hotkeys_basic_name">
        <source>Hotkeys</source>
        <translation>Hotkeys</translation>
    </message>
    <message id="optionsmenu_effects">
        <source>Effects</source>
        <translation>Effects</translation>
    </message>
    <message id="optionsmenu_export_minimap">
        <source>Export Minimap</source>
        <translation>Export Minimap</translation>
    </message>
    <message id="optionsmenu_export_options">
        <source>Export Options</source>
        <translation>Export Options</translation>
    </message>
    <message id="optionsmenu_faq">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="optionsmenu_file_export_error_caption">
        <source>Export Failed</source>
        <translation>Export Failed</translation>
    </message>
    <message id="optionsmenu_file_export_minimap_not_written_text">
        <source>The minimap could not be saved to disk, so it was not exported. Make room on the disk, or make sure that the minimap folder may be written to, then export again.</source>
        <translation>The minimap could not be saved to disk, so it was not exported. Make room on the disk, or make sure that the minimap folder may be written to, then export again.</translation>
    </message>
    <message id="optionsmenu_file_export_tutorial_text">
        <source>The options cannot be exported during the tutorial. Export them once the tutorial is over.</source>
        <translation>The options cannot be exported during the tutorial. Export them once the tutorial is over.</translation>
    </message>
    <message id="optionsmenu_file_export_success_caption">
        <source>Export Complete</source>
        <translation>Export Complete</translation>
    </message>
    <message id="optionsmenu_file_export_success_text">
        <source>The file was written.</source>
        <translation>The file was written.</translation>
    </message>
    <message id="optionsmenu_file_import_error_caption">
        <source>Import Failed</source>
        <translation>Import Failed</translation>
    </message>
    <message id="optionsmenu_file_import_info_caption">
        <source>Import Complete</source>
        <translation>Import Complete</translation>
    </message>
    <message id="optionsmenu_file_import_info_text">
        <source>The options were imported. Some of them take effect after a restart of the client.</source>
        <translation>The options were imported. Some of them take effect after a restart of the client.</translation>
    </message>
    <message id="optionsmenu_file_import_success_caption">
        <source>Import Complete</source>
        <translation>Import Complete</translation>
    </message>
    <message id="optionsmenu_file_import_success_text">
        <source>The options were imported.</source>
        <translation>The options were imported.</translation>
    </message>
    <message id="optionsmenu_file_selection_all">
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message id="optionsmenu_file_selection_zip">
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP archives (*.zip)</translation>
    </message>
    <message id="optionsmenu_game_window">
        <source>Game Window</source>
        <translation>Game Window</translation>
    </message>
    <message id="optionsmenu_gameplay">
        <source>Gameplay</source>
        <translation>Gameplay</translation>
    </message>
    <message id="optionsmenu_graphics">
        <source>Graphics</source>
        <translation>Graphics</translation>
    </message>
    <message id="optionsmenu_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="optionsmenu_help_channel">
        <source>Help Channel</source>
        <translation>Help Channel</translation>
    </message>
    <message id="optionsmenu_hud">
        <source>HUD</source>
        <translation>HUD</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap">
        <source>Import Minimap Export File</source>
        <translation>Import Minimap Export File</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap_caption">
        <source>Choose a Minimap Export File</source>
        <translation>Choose a Minimap Export File</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap_filter">
        <source>Minimap export files (*.exp)</source>
        <translation>Minimap export files (*.exp)</translation>
    </message>
    <message id="optionsmenu_import_older_clients">
        <source>Older Clients</source>
        <translation>Older Clients</translation>
    </message>
    <message id="optionsmenu_import_options">
        <source>Import Options</source>
        <translation>Import Options</translation>
    </message>
    <message id="optionsmenu_import_standalone_config">
        <source>Import Configuration File</source>
        <translation>Import Configuration File</translation>
    </message>
    <message id="optionsmenu_import_standalone_config_caption">
        <source>Choose a Configuration File</source>
        <translation>Choose a Configuration File</translation>
    </message>
    <message id="optionsmenu_import_standalone_config_filter">
        <source>Configuration files (*.cfg)</source>
        <translation>Configuration files (*.cfg)</translation>
    </message>
    <message id="optionsmenu_import_standalone_minimap">
        <source>Import Minimap Folder</source>
        <translation>Import Minimap Folder</translation>
    </message>
    <message id="optionsmenu_import_standalone_minimap_caption">
        <source>Choose a Minimap Folder</source>
        <translation>Choose a Minimap Folder</translation>
    </message>
    <message id="optionsmenu_individual_hotkeys">
        <source>Custom Hotkeys</source>
        <translation>Custom Hotkeys</translation>
    </message>
    <message id="optionsmenu_interface">
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message id="optionsmenu_keys_for_rotation_no_key_warning">
        <source>No key is left for turning your character on the spot.</source>
        <translation>No key is left for turning your character on the spot.</translation>
    </message>
    <message id="optionsmenu_lenshelp">
        <source>Lens Help</source>
        <translation>Lens Help</translation>
    </message>
    <message id="optionsmenu_manual">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="optionsmenu_misc">
        <source>Misc.</source>
        <translation>Misc.</translation>
    </message>
    <message id="optionsmenu_reset_all_options">
        <source>Reset All Options</source>
        <translation>Reset All Options</translation>
    </message>
    <message id="optionsmenu_reset_all_options_warning">
        <source>All options except the hotkeys and the sound settings return to their defaults.</source>
        <translation>All options except the hotkeys and the sound settings return to their defaults.</translation>
    </message>
    <message id="optionsmenu_reset_confirmation">
        <source>Nothing is stored before you apply. Continue?</source>
        <translation>Nothing is stored before you apply. Continue?</translation>
    </message>
    <message id="optionsmenu_reset_current_page_caption">
        <source>Reset Page</source>
        <translation>Reset Page</translation>
    </message>
    <message id="optionsmenu_reset_current_page_warning">
        <source>The options of this page return to their defaults.</source>
        <translation>The options of this page return to their defaults.</translation>
    </message>
    <message id="optionsmenu_reset_hotkeys_page_warning">
        <source>The hotkeys of the current set return to their defaults: %1, %2 and %3 alike.</source>
        <translation>The hotkeys of the current set return to their defaults: %1, %2 and %3 alike.</translation>
    </message>
    <message id="optionsmenu_rule_violations">
        <source>Rule Violations</source>
        <translation>Rule Violations</translation>
    </message>
    <message id="optionsmenu_screenshots">
        <source>Screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message id="optionsmenu_show_advanced_options">
        <source>Show advanced options</source>
        <translation>Show advanced options</translation>
    </message>
    <message id="optionsmenu_sound">
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message id="optionsmenu_ui_sounds">
        <source>Interface Sounds</source>
        <translation>Interface Sounds</translation>
    </message>
    <message id="request_hireling_name_change_caption">
        <source>Name Your Hireling</source>
        <translation>Name Your Hireling</translation>
    </message>
    <message id="request_hireling_name_change_text">
        <source>Enter the new name of your hireling.</source>
        <translation>Enter the new name of your hireling.</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message id="send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message id="action_column_header">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="actionbar">
        <source>Action Bar</source>
        <translation>Action Bar</translation>
    </message>
    <message id="actionbar_button_identifier">
        <source>Bar %1, Button %2</source>
        <translation>Bar %1, Button %2</translation>
    </message>
    <message id="actionbar_contextmenu_clear_action">
        <source>Clear Action</source>
        <translation>Clear Action</translation>
    </message>
    <message id="actionbar_tooltip_label_formula">
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="all_trader">
        <source>All Traders</source>
        <translation>All Traders</translation>
    </message>
    <message id="antialiasingmode_antialiasing">
        <source>Antialiasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message id="antialiasingmode_none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="antialiasingmode_retro">
        <source>Retro (Sharp Pixels)</source>
        <translation>Retro (Sharp Pixels)</translation>
    </message>
    <message id="asset_file_corrupted_please_restart">
        <source>Some asset files are damaged. Please restart the client so that the launcher can repair them.</source>
        <translation>Some asset files are damaged. Please restart the client so that the launcher can repair them.</translation>
    </message>
    <message id="bottom">
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message id="characterselection_accountstatus_caption">
        <source>Account Status:</source>
        <translation>Account Status:</translation>
    </message>
    <message id="characterselection_caption">
        <source>Select Character</source>
        <translation>Select Character</translation>
    </message>
    <message id="characterselection_experimental_world">
        <source>experimental</source>
        <translation>experimental</translation>
    </message>
    <message id="characterselection_status_free">
        <source>Free Account</source>
        <translation>Free Account</translation>
    </message>
    <message id="characterselection_status_free_premium">
        <source>Free Premium Account</source>
        <translation>Free Premium Account</translation>
    </message>
    <message id="characterselection_status_frozen">
        <source>Frozen</source>
        <translation>Frozen</translation>
    </message>
    <message id="characterselection_status_premium">
        <source>Premium Account</source>
        <translation>Premium Account</translation>
    </message>
    <message id="characterselection_status_premiumtime">
        <source>%1 day left</source>
        <translation>%1 day left</translation>
    </message>
    <message id="characterselection_status_premiumtime_plural">
        <source>%1 days left</source>
        <translation>%1 days left</translation>
    </message>
    <message id="characterselection_status_suspended">
        <source>Suspended</source>
        <translation>Suspended</translation>
    </message>
    <message id="chat_channel_name_local_chat">
        <source>Local Chat</source>
        <translation>Local Chat</translation>
    </message>
    <message id="chat_channel_name_npcs">
        <source>NPCs</source>
        <translation>NPCs</translation>
    </message>
    <message id="chat_channel_name_server_log">
        <source>Server Log</source>
        <translation>Server Log</translation>
    </message>
    <message id="chat_channel_name_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="chat_channel_name_loot">
        <source>Loot</source>
        <translation>Loot</translation>
    </message>
    <message id="speech_npc_header">
        <source>%1 says:</source>
        <translation>%1 says:</translation>
    </message>
    <message id="speech_bubble_volume_whisper">
        <source>%1 whispers:</source>
        <translation>%1 whispers:</translation>
    </message>
    <message id="speech_bubble_volume_say">
        <source>%1 says:</source>
        <translation>%1 says:</translation>
    </message>
    <message id="speech_bubble_volume_yell">
        <source>%1 yells:</source>
        <translation>%1 yells:</translation>
    </message>
    <message id="speech_bubble_volume_cast">
        <source>%1 casts:</source>
        <translation>%1 casts:</translation>
    </message>
    <message id="ignoring_player_log_message">
        <source>You are now ignoring %1.</source>
        <translation>You are now ignoring %1.</translation>
    </message>
    <message id="unignoring_player_log_message">
        <source>You are no longer ignoring %1.</source>
        <translation>You are no longer ignoring %1.</translation>
    </message>
    <message id="chat_user_entered_channel">
        <source> has joined the channel.</source>
        <translation> has joined the channel.</translation>
    </message>
    <message id="chat_user_left_channel">
        <source> has left the channel.</source>
        <translation> has left the channel.</translation>
    </message>
    <message id="chat_channel_closed_message">
        <source>This channel was closed. You can join it again once you are invited.</source>
        <translation>This channel was closed. You can join it again once you are invited.</translation>
    </message>
    <message id="chat_team_finder_channel_closed_message">
        <source>The team of this channel has broken up, so the channel was closed.</source>
        <translation>The team of this channel has broken up, so the channel was closed.</translation>
    </message>
    <message id="chat_help_channel_introduction">
        <source>Questions about the game are welcome here, and experienced players will try to answer them. Please keep to questions and answers.</source>
        <translation>Questions about the game are welcome here, and experienced players will try to answer them. Please keep to questions and answers.</translation>
    </message>
    <message id="chat_advertising_channel_introduction">
        <source>This channel is for offers to buy and sell; please post trading offers only.</source>
        <translation>This channel is for offers to buy and sell; please post trading offers only.</translation>
    </message>
    <message id="chat_channel_participants">
        <source>In this channel: %1</source>
        <translation>In this channel: %1</translation>
    </message>
    <message id="clear_search_tooltip">
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message id="colorizelootstyle_compact">
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message id="colorizelootstyle_none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="colorizelootstyle_normal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="configbackup_create_directory_failed">
        <source>A folder could not be created while importing the backup: %1</source>
        <translation>A folder could not be created while importing the backup: %1</translation>
    </message>
    <message id="configbackup_read_backup_failed">
        <source>The backup file could not be read: %1</source>
        <translation>The backup file could not be read: %1</translation>
    </message>
    <message id="configbackup_unpack_failed">
        <source>The backup file could not be unpacked. It may be damaged.</source>
        <translation>The backup file could not be unpacked. It may be damaged.</translation>
    </message>
    <message id="configbackup_unsupported_format">
        <source>The backup file has a format this client does not support.</source>
        <translation>The backup file has a format this client does not support.</translation>
    </message>
    <message id="configbackup_write_file_failed">
        <source>The file %1 could not be written while importing the backup: %2</source>
        <translation>The file %1 could not be written while importing the backup: %2</translation>
    </message>
    <message id="context_premium_feature">
        <source>(Premium feature)</source>
        <translation>(Premium feature)</translation>
    </message>
    <message id="copy_to_clipboard">
        <source>Copy to Clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message id="damage">
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message id="delete_hokey_caption">
        <source>Delete Hotkey Preset</source>
        <translation>Delete Hotkey Preset</translation>
    </message>
    <message id="delete_hokey_text">
        <source>Do you really want to delete the hotkey preset "%1"?</source>
        <translation>Do you really want to delete the hotkey preset "%1"?</translation>
    </message>
    <message id="healing">
        <source>Healing</source>
        <translation>Healing</translation>
    </message>
    <message id="hotkey_empty">
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message id="hotkeyoptions_add_preset">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="hotkeyoptions_add_preset_tooltip">
        <source>Add a new hotkey preset</source>
        <translation>Add a new hotkey preset</translation>
    </message>
    <message id="hotkeyoptions_chat_mode_help">
        <source>In chat mode on, typed keys go into the chat input line, and hotkeys need a modifier key. In chat mode off, letter keys can be used as hotkeys; press Enter to start typing a chat message.</source>
        <translation>In chat mode on, typed keys go into the chat input line, and hotkeys need a modifier key. In chat mode off, letter keys can be used as hotkeys; press Enter to start typing a chat message.</translation>
    </message>
    <message id="hotkeyoptions_chat_mode_off">
        <source>Chat Mode Off</source>
        <translation>Chat Mode Off</translation>
    </message>
    <message id="hotkeyoptions_chat_mode_on">
        <source>Chat Mode On</source>
        <translation>Chat Mode On</translation>
    </message>
    <message id="hotkeyoptions_copy_preset_tooltip">
        <source>Copy the current hotkey preset</source>
        <translation>Copy the current hotkey preset</translation>
    </message>
    <message id="hotkeyoptions_new_action">
        <source>New Action</source>
        <translation>New Action</translation>
    </message>
    <message id="hotkeyoptions_new_action_tooltip">
        <source>Add a new custom hotkey action</source>
        <translation>Add a new custom hotkey action</translation>
    </message>
    <message id="hotkeyoptions_remove_preset">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="hotkeyoptions_remove_preset_tooltip">
        <source>Remove the current hotkey preset</source>
        <translation>Remove the current hotkey preset</translation>
    </message>
    <message id="hotkeyoptions_rename_preset_tooltip">
        <source>Rename the current hotkey preset</source>
        <translation>Rename the current hotkey preset</translation>
    </message>
    <message id="hotkeyoptions_search_hotkey_label">
        <source>Search:</source>
        <translation>Search:</translation>
    </message>
    <message id="hotkeys_table_columnheader_firstkey">
        <source>First Key</source>
        <translation>First Key</translation>
    </message>
    <message id="hotkeys_table_columnheader_secondkey">
        <source>Second Key</source>
        <translation>Second Key</translation>
    </message>
    <message id="hotkeysoptions_autoswitch_preset">
        <source>Switch Preset Automatically</source>
        <translation>Switch Preset Automatically</translation>
    </message>
    <message id="hotkeysoptions_autoswitch_preset_tooltip">
        <source>If checked, the hotkey preset whose name matches the logged-in character is selected automatically.</source>
        <translation>If checked, the hotkey preset whose name matches the logged-in character is selected automatically.</translation>
    </message>
    <message id="huntinganalyser_gain">
        <source>Loot</source>
        <translation>Loot</translation>
    </message>
    <message id="huntinganalyser_gain_waste_sum">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="huntinganalyser_session_time">
        <source>Session data: from %1 to %2</source>
        <translation>Session data: from %1 to %2</translation>
    </message>
    <message id="huntinganalyser_sessionlength">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="huntinganalyser_waste">
        <source>Supplies</source>
        <translation>Supplies</translation>
    </message>
    <message id="imminent_raids_tooltip_plural">
        <source>%2 raids are about to start in %1.</source>
        <translation>%2 raids are about to start in %1.</translation>
    </message>
    <message id="imminent_raids_tooltip_singular">
        <source>%2 raid is about to start in %1.</source>
        <translation>%2 raid is about to start in %1.</translation>
    </message>
    <message id="improved_respawn_tooltip">
        <source>Improved respawn is active in this area.</source>
        <translation>Improved respawn is active in this area.</translation>
    </message>
    <message id="launcher_start_failed">
        <source>The launcher could not be started.</source>
        <translation>The launcher could not be started.</translation>
    </message>
    <message id="launcher_start_pointless_due_to_files_uptodate">
        <source>All client files are already up to date, so the launcher was not started.</source>
        <translation>All client files are already up to date, so the launcher was not started.</translation>
    </message>
    <message id="left">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="optionsmenu_allow_all_to_inspect_player">
        <source>Allow All to Inspect Character</source>
        <translation>Allow All to Inspect Character</translation>
    </message>
    <message id="optionsmenu_allow_all_to_inspect_player_help">
        <source>If checked, every player can inspect your character's equipment. Otherwise only party members and VIPs can.</source>
        <translation>If checked, every player can inspect your character's equipment. Otherwise only party members and VIPs can.</translation>
    </message>
    <message id="optionsmenu_allow_tooltip">
        <source>Show Action Bar Tooltips</source>
        <translation>Show Action Bar Tooltips</translation>
    </message>
    <message id="optionsmenu_allow_tooltip_help">
        <source>If checked, a tooltip with details about the action appears when the mouse rests on an action button.</source>
        <translation>If checked, a tooltip with details about the action appears when the mouse rests on an action button.</translation>
    </message>
    <message id="optionsmenu_ambient_light">
        <source>Ambient Light</source>
        <translation>Ambient Light</translation>
    </message>
    <message id="optionsmenu_animated_mouse_cursor">
        <source>Animated Mouse Cursor</source>
        <translation>Animated Mouse Cursor</translation>
    </message>
    <message id="optionsmenu_animated_mouse_cursor_help">
        <source>If checked, the mouse cursor is animated.</source>
        <translation>If checked, the mouse cursor is animated.</translation>
    </message>
    <message id="optionsmenu_antialiasing_mode">
        <source>Antialiasing Mode</source>
        <translation>Antialiasing Mode</translation>
    </message>
    <message id="optionsmenu_antialiasing_mode_help">
        <source>Sets how the game window is smoothed when it is scaled. Retro keeps the pixels sharp.</source>
        <translation>Sets how the game window is smoothed when it is scaled. Retro keeps the pixels sharp.</translation>
    </message>
    <message id="optionsmenu_ask_before_buying">
        <source>Ask Before Buying Store Products</source>
        <translation>Ask Before Buying Store Products</translation>
    </message>
    <message id="optionsmenu_ask_before_buying_help">
        <source>If checked, you have to confirm each purchase in the store.</source>
        <translation>If checked, you have to confirm each purchase in the store.</translation>
    </message>
    <message id="optionsmenu_ask_before_stow_container_content">
        <source>Ask Before Stowing Container Content</source>
        <translation>Ask Before Stowing Container Content</translation>
    </message>
    <message id="optionsmenu_ask_before_stow_container_content_help">
        <source>If checked, you have to confirm before the content of a container is moved to your stash.</source>
        <translation>If checked, you have to confirm before the content of a container is moved to your stash.</translation>
    </message>
    <message id="optionsmenu_auto_chase_off">
        <source>Auto Chase Off</source>
        <translation>Auto Chase Off</translation>
    </message>
    <message id="optionsmenu_auto_chase_off_help">
        <source>If checked, your character no longer follows the attacked creature automatically whenever you start an attack.</source>
        <translation>If checked, your character no longer follows the attacked creature automatically whenever you start an attack.</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_achievement">
        <source>Achievement</source>
        <translation>Achievement</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_bestiary_full">
        <source>Bestiary Entry Completed</source>
        <translation>Bestiary Entry Completed</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_bestiary_partly">
        <source>Bestiary Entry Unlocked</source>
        <translation>Bestiary Entry Unlocked</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_boss_kill">
        <source>Boss Defeated</source>
        <translation>Boss Defeated</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_death_pve">
        <source>Death (PvE)</source>
        <translation>Death (PvE)</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_death_pvp">
        <source>Death (PvP)</source>
        <translation>Death (PvP)</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_enabled">
        <source>Enable Automatic Screenshots</source>
        <translation>Enable Automatic Screenshots</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_gift_of_life">
        <source>Gift of Life Triggered</source>
        <translation>Gift of Life Triggered</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_help">
        <source>If enabled, the client takes a screenshot whenever one of the selected events happens.</source>
        <translation>If enabled, the client takes a screenshot whenever one of the selected events happens.</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_level_up">
        <source>Level Up</source>
        <translation>Level Up</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_low_hit_points">
        <source>Low Hit Points</source>
        <translation>Low Hit Points</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_new_max_damage">
        <source>New Highest Damage</source>
        <translation>New Highest Damage</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_new_max_healing">
        <source>New Highest Healing</source>
        <translation>New Highest Healing</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_player_kill_assist">
        <source>Player Kill (Assist)</source>
        <translation>Player Kill (Assist)</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_player_kill_full">
        <source>Player Kill</source>
        <translation>Player Kill</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_pvp_attack">
        <source>Attacked by a Player</source>
        <translation>Attacked by a Player</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_reward_chest">
        <source>Reward Chest Opened</source>
        <translation>Reward Chest Opened</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_select_events_caption">
        <source>Take a screenshot on these events:</source>
        <translation>Take a screenshot on these events:</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_skill_up">
        <source>Skill Up</source>
        <translation>Skill Up</translation>
    </message>
    <message id="optionsmenu_auto_screenshots_tracked_loot">
        <source>Tracked Loot Dropped</source>
        <translation>Tracked Loot Dropped</translation>
    </message>
    <message id="optionsmenu_bar">
        <source>Bar %1</source>
        <translation>Bar %1</translation>
    </message>
    <message id="optionsmenu_big_mouse_cursor">
        <source>Big Mouse Cursor</source>
        <translation>Big Mouse Cursor</translation>
    </message>
    <message id="optionsmenu_big_mouse_cursor_help">
        <source>If checked, the mouse cursor is shown at a larger size.</source>
        <translation>If checked, the mouse cursor is shown at a larger size.</translation>
    </message>
    <message id="optionsmenu_buttonbar_disable_button_tooltip">
        <source>Remove this button from the button bar</source>
        <translation>Remove this button from the button bar</translation>
    </message>
    <message id="optionsmenu_buttonbar_disabled_buttons">
        <source>Hidden Buttons</source>
        <translation>Hidden Buttons</translation>
    </message>
    <message id="optionsmenu_buttonbar_enable_button_tooltip">
        <source>Add this button to the button bar</source>
        <translation>Add this button to the button bar</translation>
    </message>
    <message id="optionsmenu_buttonbar_enabled_buttons">
        <source>Shown Buttons</source>
        <translation>Shown Buttons</translation>
    </message>
    <message id="optionsmenu_buttonbar_move_button_down_tooltip">
        <source>Move the button down</source>
        <translation>Move the button down</translation>
    </message>
    <message id="optionsmenu_buttonbar_move_button_up_tooltip">
        <source>Move the button up</source>
        <translation>Move the button up</translation>
    </message>
    <message id="optionsmenu_clear_action_bar">
        <source>Clear %1 Action Bars</source>
        <translation>Clear %1 Action Bars</translation>
    </message>
    <message id="optionsmenu_clear_actionbar_help">
        <source>Removes all actions from the action bars of the chosen side.</source>
        <translation>Removes all actions from the action bars of the chosen side.</translation>
    </message>
    <message id="optionsmenu_colorize_loot">
        <source>Colourise Loot Value</source>
        <translation>Colourise Loot Value</translation>
    </message>
    <message id="optionsmenu_colorize_loot_help">
        <source>Marks objects with a coloured frame according to their value. Compact uses a smaller mark.</source>
        <translation>Marks objects with a coloured frame according to their value. Compact uses a smaller mark.</translation>
    </message>
    <message id="optionsmenu_creatures_hud_enabled">
        <source>Show Creature HUD</source>
        <translation>Show Creature HUD</translation>
    </message>
    <message id="optionsmenu_creatures_hud_help">
        <source>Sets which information is shown above creatures and other characters in the game window.</source>
        <translation>Sets which information is shown above creatures and other characters in the game window.</translation>
    </message>
    <message id="optionsmenu_disable_fps_limit">
        <source>Disable Frame Rate Limit</source>
        <translation>Disable Frame Rate Limit</translation>
    </message>
    <message id="optionsmenu_disable_fps_limit_help">
        <source>If checked, the client draws as many frames as it can. This can raise the load on your computer.</source>
        <translation>If checked, the client draws as many frames as it can. This can raise the load on your computer.</translation>
    </message>
    <message id="optionsmenu_drag_and_drop_default_action_is_ask_for_amount">
        <source>Ask for Amount When Moving Stacks</source>
        <translation>Ask for Amount When Moving Stacks</translation>
    </message>
    <message id="optionsmenu_drag_and_drop_default_action_is_ask_for_amount_help">
        <source>If checked, dragging a stack of objects asks how many to move. Otherwise the whole stack is moved.</source>
        <translation>If checked, dragging a stack of objects asks how many to move. Otherwise the whole stack is moved.</translation>
    </message>
    <message id="optionsmenu_engine">
        <source>Graphics Engine</source>
        <translation>Graphics Engine</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_auto">
        <source>The selected engine is not available, so %1 is used instead.</source>
        <translation>The selected engine is not available, so %1 is used instead.</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_disabled">
        <source>These engines are not available on this computer:</source>
        <translation>These engines are not available on this computer:</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_help">
        <source>Selects the graphics engine used to draw the client. A change takes effect after a restart.</source>
        <translation>Selects the graphics engine used to draw the client. A change takes effect after a restart.</translation>
    </message>
    <message id="optionsmenu_expireincontainers_enabled">
        <source>Show Expiry in Containers</source>
        <translation>Show Expiry in Containers</translation>
    </message>
    <message id="optionsmenu_expireincontainers_help">
        <source>If checked, the remaining time of expiring objects is shown in containers.</source>
        <translation>If checked, the remaining time of expiring objects is shown in containers.</translation>
    </message>
    <message id="optionsmenu_expireininventory_enabled">
        <source>Show Expiry in Inventory</source>
        <translation>Show Expiry in Inventory</translation>
    </message>
    <message id="optionsmenu_expireininventory_help">
        <source>If checked, the remaining time of expiring objects is shown in the inventory.</source>
        <translation>If checked, the remaining time of expiring objects is shown in the inventory.</translation>
    </message>
    <message id="optionsmenu_expirewhenunused_enabled">
        <source>Also Show Expiry When Unused</source>
        <translation>Also Show Expiry When Unused</translation>
    </message>
    <message id="optionsmenu_expirewhenunused_help">
        <source>If checked, the remaining time is also shown for objects that are not in use and therefore do not expire at the moment.</source>
        <translation>If checked, the remaining time is also shown for objects that are not in use and therefore do not expire at the moment.</translation>
    </message>
    <message id="optionsmenu_fps_display">
        <source>Current frame rate:</source>
        <translation>Current frame rate:</translation>
    </message>
    <message id="optionsmenu_fps_display_help">
        <source>The number of frames the client currently draws per second.</source>
        <translation>The number of frames the client currently draws per second.</translation>
    </message>
    <message id="optionsmenu_framerate_limit">
        <source>Frame Rate Limit</source>
        <translation>Frame Rate Limit</translation>
    </message>
    <message id="optionsmenu_framerate_limit_help">
        <source>Sets the highest number of frames the client draws per second.</source>
        <translation>Sets the highest number of frames the client draws per second.</translation>
    </message>
    <message id="optionsmenu_fullscreen">
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message id="optionsmenu_fullscreen_help">
        <source>If checked, the client fills the whole screen.</source>
        <translation>If checked, the client fills the whole screen.</translation>
    </message>
    <message id="optionsmenu_game_window_scale_only_by_even_multiples">
        <source>Scale Game Window Only by Whole Multiples</source>
        <translation>Scale Game Window Only by Whole Multiples</translation>
    </message>
    <message id="optionsmenu_game_window_scale_only_by_even_multiples_help">
        <source>If checked, the game window is only enlarged by whole multiples of its original size, which keeps all pixels the same size.</source>
        <translation>If checked, the game window is only enlarged by whole multiples of its original size, which keeps all pixels the same size.</translation>
    </message>
    <message id="optionsmenu_highlight_object_mouse_target">
        <source>Highlight Mouse Target</source>
        <translation>Highlight Mouse Target</translation>
    </message>
    <message id="optionsmenu_highlight_object_mouse_target_help">
        <source>If checked, the object or creature under the mouse cursor is highlighted in the game window.</source>
        <translation>If checked, the object or creature under the mouse cursor is highlighted in the game window.</translation>
    </message>
    <message id="optionsmenu_hud_arc_distance">
        <source>Arc Distance</source>
        <translation>Arc Distance</translation>
    </message>
    <message id="optionsmenu_hud_arc_opacity">
        <source>Arc Opacity</source>
        <translation>Arc Opacity</translation>
    </message>
    <message id="optionsmenu_hud_arc_size_caption">
        <source>Arc Size</source>
        <translation>Arc Size</translation>
    </message>
    <message id="optionsmenu_hud_arc_size_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="optionsmenu_hud_arc_size_large">
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message id="optionsmenu_hud_arc_size_small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="optionsmenu_hud_style">
        <source>HUD Style</source>
        <translation>HUD Style</translation>
    </message>
    <message id="optionsmenu_keyboarddelay">
        <source>Keyboard Delay</source>
        <translation>Keyboard Delay</translation>
    </message>
    <message id="optionsmenu_keyboarddelay_tooltip">
        <source>Sets how long a movement key must be held before your character keeps walking in that direction.</source>
        <translation>Sets how long a movement key must be held before your character keeps walking in that direction.</translation>
    </message>
    <message id="optionsmenu_keys_for_rotation_caption">
        <source>Turn with Arrow Keys While Holding:</source>
        <translation>Turn with Arrow Keys While Holding:</translation>
    </message>
    <message id="optionsmenu_keys_for_rotation_tooltip">
        <source>Choose the modifier keys that, held together with an arrow key, turn your character instead of moving it.</source>
        <translation>Choose the modifier keys that, held together with an arrow key, turn your character instead of moving it.</translation>
    </message>
    <message id="optionsmenu_level_separator">
        <source>Level Separator</source>
        <translation>Level Separator</translation>
    </message>
    <message id="optionsmenu_light_attenuation_clouds">
        <source>Cloud Shading Indoors</source>
        <translation>Cloud Shading Indoors</translation>
    </message>
    <message id="optionsmenu_light_effects_help">
        <source>If checked, light and darkness are drawn in the game window. The sliders set the ambient light, the shading between floors and the shading of clouds.</source>
        <translation>If checked, light and darkness are drawn in the game window. The sliders set the ambient light, the shading between floors and the shading of clouds.</translation>
    </message>
    <message id="optionsmenu_mouse_preset">
        <source>Mouse Controls</source>
        <translation>Mouse Controls</translation>
    </message>
    <message id="optionsmenu_mouse_preset_help">
        <source>Selects which mouse buttons and modifier keys trigger which actions.</source>
        <translation>Selects which mouse buttons and modifier keys trigger which actions.</translation>
    </message>
    <message id="optionsmenu_npc_show_icon">
        <source>Show NPC Icon</source>
        <translation>Show NPC Icon</translation>
    </message>
    <message id="optionsmenu_only_game_window">
        <source>Only Capture Game Window</source>
        <translation>Only Capture Game Window</translation>
    </message>
    <message id="optionsmenu_only_game_window_help">
        <source>If checked, screenshots only show the game window instead of the whole client.</source>
        <translation>If checked, screenshots only show the game window instead of the whole client.</translation>
    </message>
    <message id="optionsmenu_open_new_private_messages_in_new_tab">
        <source>Open New Private Messages in New Tab</source>
        <translation>Open New Private Messages in New Tab</translation>
    </message>
    <message id="optionsmenu_open_new_private_messages_in_new_tab_help">
        <source>If checked, a new tab opens in the chat when someone sends you a private message.</source>
        <translation>If checked, a new tab opens in the chat when someone sends you a private message.</translation>
    </message>
    <message id="optionsmenu_open_screenshot_directory">
        <source>Open Screenshot Folder</source>
        <translation>Open Screenshot Folder</translation>
    </message>
    <message id="optionsmenu_optimize_connection_stability">
        <source>Optimise Connection Stability</source>
        <translation>Optimise Connection Stability</translation>
    </message>
    <message id="optionsmenu_optimize_connection_stability_help">
        <source>If checked, the client opens a second connection to the game world, so that the game goes on more smoothly when one connection is disturbed.</source>
        <translation>If checked, the client opens a second connection to the game world, so that the game goes on more smoothly when one connection is disturbed.</translation>
    </message>
    <message id="optionsmenu_option_not_available_for_active_renderer">
        <source>This option is not available with the active graphics engine.</source>
        <translation>This option is not available with the active graphics engine.</translation>
    </message>
    <message id="optionsmenu_player_hud_enabled">
        <source>Show Player HUD</source>
        <translation>Show Player HUD</translation>
    </message>
    <message id="optionsmenu_player_hud_help">
        <source>Sets which information is shown around your own character in the game window.</source>
        <translation>Sets which information is shown around your own character in the game window.</translation>
    </message>
    <message id="optionsmenu_quick_loot_all_corpses_on_coordinate">
        <source>Quick Loot All Corpses on a Field</source>
        <translation>Quick Loot All Corpses on a Field</translation>
    </message>
    <message id="optionsmenu_quick_loot_all_corpses_on_coordinate_help">
        <source>If checked, quick loot takes the loot of all corpses on the chosen field, not only of the top one.</source>
        <translation>If checked, quick loot takes the loot of all corpses on the chosen field, not only of the top one.</translation>
    </message>
    <message id="optionsmenu_quicklogin">
        <source>Quick Login</source>
        <translation>Quick Login</translation>
    </message>
    <message id="optionsmenu_quicklogin_help">
        <source>If checked, you can enter the game world while the client is still loading some of its graphics.</source>
        <translation>If checked, you can enter the game world while the client is still loading some of its graphics.</translation>
    </message>
    <message id="optionsmenu_reset_tooltip">
        <source>Reset the options of this page to their defaults</source>
        <translation>Reset the options of this page to their defaults</translation>
    </message>
    <message id="optionsmenu_rotation_key_alt">
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message id="optionsmenu_rotation_key_ctrl">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="optionsmenu_rotation_key_shift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="optionsmenu_show_action_bar">
        <source>Show %1 Action Bars</source>
        <translation>Show %1 Action Bars</translation>
    </message>
    <message id="optionsmenu_show_action_bar_help">
        <source>Selects which action bars are shown at each side of the game window.</source>
        <translation>Selects which action bars are shown at each side of the game window.</translation>
    </message>
    <message id="optionsmenu_show_amount">
        <source>Show Amount</source>
        <translation>Show Amount</translation>
    </message>
    <message id="optionsmenu_show_amount_help">
        <source>If checked, action buttons show how many of the assigned object you carry.</source>
        <translation>If checked, action buttons show how many of the assigned object you carry.</translation>
    </message>
    <message id="optionsmenu_show_arcs">
        <source>Show Arcs</source>
        <translation>Show Arcs</translation>
    </message>
    <message id="optionsmenu_show_bars">
        <source>Show Bars</source>
        <translation>Show Bars</translation>
    </message>
    <message id="optionsmenu_show_boosted_creature_messages">
        <source>Show Boosted Creature Messages</source>
        <translation>Show Boosted Creature Messages</translation>
    </message>
    <message id="optionsmenu_show_boosted_creature_messages_help">
        <source>If checked, messages about the boosted creature are shown in the game window.</source>
        <translation>If checked, messages about the boosted creature are shown in the game window.</translation>
    </message>
    <message id="optionsmenu_show_coldown">
        <source>Show Cooldown</source>
        <translation>Show Cooldown</translation>
    </message>
    <message id="optionsmenu_show_coldown_help">
        <source>If checked, action buttons show the remaining cooldown as a shaded overlay.</source>
        <translation>If checked, action buttons show the remaining cooldown as a shaded overlay.</translation>
    </message>
    <message id="optionsmenu_show_cooldown_bar">
        <source>Show Cooldown Bar</source>
        <translation>Show Cooldown Bar</translation>
    </message>
    <message id="optionsmenu_show_cooldown_bar_help">
        <source>If checked, a bar below the game window shows the cooldowns of your spells.</source>
        <translation>If checked, a bar below the game window shows the cooldowns of your spells.</translation>
    </message>
    <message id="optionsmenu_show_cooldown_number">
        <source>Show Cooldown in Seconds</source>
        <translation>Show Cooldown in Seconds</translation>
    </message>
    <message id="optionsmenu_show_cooldown_number_help">
        <source>If checked, action buttons show the remaining cooldown in seconds.</source>
        <translation>If checked, action buttons show the remaining cooldown in seconds.</translation>
    </message>
    <message id="optionsmenu_show_event_messages">
        <source>Show Event Messages</source>
        <translation>Show Event Messages</translation>
    </message>
    <message id="optionsmenu_show_event_messages_help">
        <source>If checked, messages about events are shown in the chat.</source>
        <translation>If checked, messages about events are shown in the chat.</translation>
    </message>
    <message id="optionsmenu_show_frames">
        <source>Show Combat Frames</source>
        <translation>Show Combat Frames</translation>
    </message>
    <message id="optionsmenu_show_frames_help">
        <source>If checked, coloured frames mark creatures you attack or follow.</source>
        <translation>If checked, coloured frames mark creatures you attack or follow.</translation>
    </message>
    <message id="optionsmenu_show_frames_pvp">
        <source>Show PvP Frames</source>
        <translation>Show PvP Frames</translation>
    </message>
    <message id="optionsmenu_show_frames_pvp_help">
        <source>If checked, coloured frames mark players who attack you or whom you attack.</source>
        <translation>If checked, coloured frames mark players who attack you or whom you attack.</translation>
    </message>
    <message id="optionsmenu_show_health">
        <source>Show Health</source>
        <translation>Show Health</translation>
    </message>
    <message id="optionsmenu_show_hotkey">
        <source>Show Hotkey</source>
        <translation>Show Hotkey</translation>
    </message>
    <message id="optionsmenu_show_hotkey_help">
        <source>If checked, action buttons show the hotkey assigned to them.</source>
        <translation>If checked, action buttons show the hotkey assigned to them.</translation>
    </message>
    <message id="optionsmenu_show_hotkey_usage">
        <source>Show Hotkey Usage Messages</source>
        <translation>Show Hotkey Usage Messages</translation>
    </message>
    <message id="optionsmenu_show_hotkey_usage_help">
        <source>If checked, a message is shown in the game window when you use an object with a hotkey.</source>
        <translation>If checked, a message is shown in the game window when you use an object with a hotkey.</translation>
    </message>
    <message id="optionsmenu_show_info_messages_help">
        <source>If checked, informational messages are shown in the chat.</source>
        <translation>If checked, informational messages are shown in the chat.</translation>
    </message>
    <message id="optionsmenu_show_info_messagese">
        <source>Show Info Messages</source>
        <translation>Show Info Messages</translation>
    </message>
    <message id="optionsmenu_show_levels">
        <source>Show Levels</source>
        <translation>Show Levels</translation>
    </message>
    <message id="optionsmenu_show_levels_help">
        <source>If checked, the level of a character is shown next to the name in chat messages.</source>
        <translation>If checked, the level of a character is shown next to the name in chat messages.</translation>
    </message>
    <message id="optionsmenu_show_light_effects">
        <source>Show Light Effects</source>
        <translation>Show Light Effects</translation>
    </message>
    <message id="optionsmenu_show_link_copy_warning">
        <source>Warn Before Opening Links</source>
        <translation>Warn Before Opening Links</translation>
    </message>
    <message id="optionsmenu_show_link_copy_warning_help">
        <source>If checked, a warning is shown before a link from the chat is copied or opened.</source>
        <translation>If checked, a warning is shown before a link from the chat is copied or opened.</translation>
    </message>
    <message id="optionsmenu_show_loot_highlighting">
        <source>Show Loot Highlighting</source>
        <translation>Show Loot Highlighting</translation>
    </message>
    <message id="optionsmenu_show_loot_highlighting_help">
        <source>If checked, corpses that still hold loot are highlighted in the game window.</source>
        <translation>If checked, corpses that still hold loot are highlighted in the game window.</translation>
    </message>
    <message id="optionsmenu_show_loot_messages">
        <source>Show Loot Messages</source>
        <translation>Show Loot Messages</translation>
    </message>
    <message id="optionsmenu_show_loot_messages_help">
        <source>If checked, messages about looted objects are shown in the game window.</source>
        <translation>If checked, messages about looted objects are shown in the game window.</translation>
    </message>
    <message id="optionsmenu_show_mana">
        <source>Show Mana</source>
        <translation>Show Mana</translation>
    </message>
    <message id="optionsmenu_show_marks">
        <source>Show Marks</source>
        <translation>Show Marks</translation>
    </message>
    <message id="optionsmenu_show_messages">
        <source>Show Messages</source>
        <translation>Show Messages</translation>
    </message>
    <message id="optionsmenu_show_messages_help">
        <source>If checked, messages are shown in the game window. The options below choose which ones.</source>
        <translation>If checked, messages are shown in the game window. The options below choose which ones.</translation>
    </message>
    <message id="optionsmenu_show_name">
        <source>Show Name</source>
        <translation>Show Name</translation>
    </message>
    <message id="optionsmenu_show_offline_training_messages">
        <source>Show Offline Training Messages</source>
        <translation>Show Offline Training Messages</translation>
    </message>
    <message id="optionsmenu_show_offline_training_messages_help">
        <source>If checked, messages about offline training are shown in the game window.</source>
        <translation>If checked, messages about offline training are shown in the game window.</translation>
    </message>
    <message id="optionsmenu_show_other_status_messages">
        <source>Show Status Messages of Others</source>
        <translation>Show Status Messages of Others</translation>
    </message>
    <message id="optionsmenu_show_other_status_messages_help">
        <source>If checked, status messages about other characters are shown in the chat.</source>
        <translation>If checked, status messages about other characters are shown in the chat.</translation>
    </message>
    <message id="optionsmenu_show_others_spells">
        <source>Show Spells of Others</source>
        <translation>Show Spells of Others</translation>
    </message>
    <message id="optionsmenu_show_others_spells_help">
        <source>If checked, the spell words of other characters are shown in the game window.</source>
        <translation>If checked, the spell words of other characters are shown in the game window.</translation>
    </message>
    <message id="optionsmenu_show_own_spells">
        <source>Show Own Spells</source>
        <translation>Show Own Spells</translation>
    </message>
    <message id="optionsmenu_show_own_spells_help">
        <source>If checked, the spell words of your own character are shown in the game window.</source>
        <translation>If checked, the spell words of your own character are shown in the game window.</translation>
    </message>
    <message id="optionsmenu_show_potion_messages">
        <source>Show Potion Messages</source>
        <translation>Show Potion Messages</translation>
    </message>
    <message id="optionsmenu_show_potion_messages_help">
        <source>If checked, messages about potions used are shown in the game window.</source>
        <translation>If checked, messages about potions used are shown in the game window.</translation>
    </message>
    <message id="optionsmenu_show_private_messages">
        <source>Show Private Messages</source>
        <translation>Show Private Messages</translation>
    </message>
    <message id="optionsmenu_show_private_messages_help">
        <source>If checked, private messages are also shown in the game window.</source>
        <translation>If checked, private messages are also shown in the game window.</translation>
    </message>
    <message id="optionsmenu_show_spell_parameters">
        <source>Show Spell Parameters</source>
        <translation>Show Spell Parameters</translation>
    </message>
    <message id="optionsmenu_show_spell_parameters_help">
        <source>If checked, action buttons with a spell also show the spell's parameter.</source>
        <translation>If checked, action buttons with a spell also show the spell's parameter.</translation>
    </message>
    <message id="optionsmenu_show_status_messages">
        <source>Show Own Status Messages</source>
        <translation>Show Own Status Messages</translation>
    </message>
    <message id="optionsmenu_show_status_messages_help">
        <source>If checked, status messages about your own character are shown in the chat.</source>
        <translation>If checked, status messages about your own character are shown in the chat.</translation>
    </message>
    <message id="optionsmenu_show_store_messages">
        <source>Show Store Messages</source>
        <translation>Show Store Messages</translation>
    </message>
    <message id="optionsmenu_show_store_messages_help">
        <source>If checked, messages about store purchases are shown in the game window.</source>
        <translation>If checked, messages about store purchases are shown in the game window.</translation>
    </message>
    <message id="optionsmenu_show_target_frame">
        <source>Target Marking</source>
        <translation>Target Marking</translation>
    </message>
    <message id="optionsmenu_show_target_frame_and_highlight">
        <source>Frame and Highlight</source>
        <translation>Frame and Highlight</translation>
    </message>
    <message id="optionsmenu_show_target_frame_help">
        <source>Sets how the creature you attack is marked in the game window.</source>
        <translation>Sets how the creature you attack is marked in the game window.</translation>
    </message>
    <message id="optionsmenu_show_target_frame_only">
        <source>Frame Only</source>
        <translation>Frame Only</translation>
    </message>
    <message id="optionsmenu_show_target_highlight_only">
        <source>Highlight Only</source>
        <translation>Highlight Only</translation>
    </message>
    <message id="optionsmenu_show_target_nothing">
        <source>Nothing</source>
        <translation>Nothing</translation>
    </message>
    <message id="optionsmenu_show_text_effects">
        <source>Show Textual Effects</source>
        <translation>Show Textual Effects</translation>
    </message>
    <message id="optionsmenu_show_text_effects_help">
        <source>If checked, damage, healing and experience numbers rise above creatures in the game window.</source>
        <translation>If checked, damage, healing and experience numbers rise above creatures in the game window.</translation>
    </message>
    <message id="optionsmenu_show_timestamps">
        <source>Show Timestamps</source>
        <translation>Show Timestamps</translation>
    </message>
    <message id="optionsmenu_show_timestamps_help">
        <source>If checked, each chat message starts with the time it arrived.</source>
        <translation>If checked, each chat message starts with the time it arrived.</translation>
    </message>
    <message id="optionsmenu_show_timestamps_seconds">
        <source>Show Seconds in Timestamps</source>
        <translation>Show Seconds in Timestamps</translation>
    </message>
    <message id="optionsmenu_show_timestamps_seconds_help">
        <source>If checked, the timestamps in the chat also show the seconds.</source>
        <translation>If checked, the timestamps in the chat also show the seconds.</translation>
    </message>
    <message id="optionsmenu_sound_ambience_volume">
        <source>Ambience Volume</source>
        <translation>Ambience Volume</translation>
    </message>
    <message id="optionsmenu_sound_anthem_enabled">
        <source>Play Anthem</source>
        <translation>Play Anthem</translation>
    </message>
    <message id="optionsmenu_sound_chat_enabled">
        <source>Chat Sounds</source>
        <translation>Chat Sounds</translation>
    </message>
    <message id="optionsmenu_sound_creatures_attacks_enabled">
        <source>Creature Attacks</source>
        <translation>Creature Attacks</translation>
    </message>
    <message id="optionsmenu_sound_creatures_death_enabled">
        <source>Creature Deaths</source>
        <translation>Creature Deaths</translation>
    </message>
    <message id="optionsmenu_sound_creatures_noises_enabled">
        <source>Creature Noises</source>
        <translation>Creature Noises</translation>
    </message>
    <message id="optionsmenu_sound_creatures_volume">
        <source>Creature Volume</source>
        <translation>Creature Volume</translation>
    </message>
    <message id="optionsmenu_sound_disabled_warning">
        <source>Sound is turned off: the master volume on the %1 page is at 0, or no audio device was found. Nothing set on this page plays until sound is on again.</source>
        <translation>Sound is turned off: the master volume on the %1 page is at 0, or no audio device was found. Nothing set on this page plays until sound is on again.</translation>
    </message>
    <message id="optionsmenu_sound_eating_enabled">
        <source>Eating</source>
        <translation>Eating</translation>
    </message>
    <message id="optionsmenu_sound_events_volume">
        <source>Events Volume</source>
        <translation>Events Volume</translation>
    </message>
    <message id="optionsmenu_sound_events_volume_info">
        <source>Sets the volume of sounds for special events, such as a level up.</source>
        <translation>Sets the volume of sounds for special events, such as a level up.</translation>
    </message>
    <message id="optionsmenu_sound_global_message_info">
        <source>Plays a sound for messages that are sent to all players of the world.</source>
        <translation>Plays a sound for messages that are sent to all players of the world.</translation>
    </message>
    <message id="optionsmenu_sound_global_messages_enabled">
        <source>Global Messages</source>
        <translation>Global Messages</translation>
    </message>
    <message id="optionsmenu_sound_guild_messages_enabled">
        <source>Guild Messages</source>
        <translation>Guild Messages</translation>
    </message>
    <message id="optionsmenu_sound_items_volume">
        <source>Object Volume</source>
        <translation>Object Volume</translation>
    </message>
    <message id="optionsmenu_sound_master_volume">
        <source>Master Volume</source>
        <translation>Master Volume</translation>
    </message>
    <message id="optionsmenu_sound_move_item_enabled">
        <source>Moving Objects</source>
        <translation>Moving Objects</translation>
    </message>
    <message id="optionsmenu_sound_music_volume">
        <source>Music Volume</source>
        <translation>Music Volume</translation>
    </message>
    <message id="optionsmenu_sound_others_volume">
        <source>Volume of Others</source>
        <translation>Volume of Others</translation>
    </message>
    <message id="optionsmenu_sound_own_volume">
        <source>Own Volume</source>
        <translation>Own Volume</translation>
    </message>
    <message id="optionsmenu_sound_party_enabled">
        <source>Party Invitations</source>
        <translation>Party Invitations</translation>
    </message>
    <message id="optionsmenu_sound_party_messages_enabled">
        <source>Party Messages</source>
        <translation>Party Messages</translation>
    </message>
    <message id="optionsmenu_sound_private_messages_enabled">
        <source>Private Messages</source>
        <translation>Private Messages</translation>
    </message>
    <message id="optionsmenu_sound_private_messages_info">
        <source>Plays a sound when a private message arrives in its own tab.</source>
        <translation>Plays a sound when a private message arrives in its own tab.</translation>
    </message>
    <message id="optionsmenu_sound_private_messages_without_tab_enabled">
        <source>Private Messages in %1</source>
        <translation>Private Messages in %1</translation>
    </message>
    <message id="optionsmenu_sound_raid_messages_enabled">
        <source>Raid Messages</source>
        <translation>Raid Messages</translation>
    </message>
    <message id="optionsmenu_sound_spells_enabled">
        <source>Spells</source>
        <translation>Spells</translation>
    </message>
    <message id="optionsmenu_sound_system_messages_enabled">
        <source>System Messages</source>
        <translation>System Messages</translation>
    </message>
    <message id="optionsmenu_sound_system_messages_info">
        <source>Plays a sound for messages of the game server, such as a server save warning.</source>
        <translation>Plays a sound for messages of the game server, such as a server save warning.</translation>
    </message>
    <message id="optionsmenu_sound_team_finder_messages_enabled">
        <source>Team Finder Messages</source>
        <translation>Team Finder Messages</translation>
    </message>
    <message id="optionsmenu_sound_ui_interactions_enabled">
        <source>Interface Interactions</source>
        <translation>Interface Interactions</translation>
    </message>
    <message id="optionsmenu_sound_ui_interactions_enabled_help">
        <source>If checked, clicking buttons and other controls of the interface plays a sound.</source>
        <translation>If checked, clicking buttons and other controls of the interface plays a sound.</translation>
    </message>
    <message id="optionsmenu_sound_ui_volume">
        <source>Interface Volume</source>
        <translation>Interface Volume</translation>
    </message>
    <message id="optionsmenu_sound_vip_enabled">
        <source>VIP Logins</source>
        <translation>VIP Logins</translation>
    </message>
    <message id="optionsmenu_sound_weapons_enabled">
        <source>Weapons</source>
        <translation>Weapons</translation>
    </message>
    <message id="optionsmenu_statusbar_help">
        <source>If checked, a bar with your hit points and mana is shown at the edge of the game window.</source>
        <translation>If checked, a bar with your hit points and mana is shown at the edge of the game window.</translation>
    </message>
    <message id="optionsmenu_statuspanel_help">
        <source>If checked, a panel with your hit points, mana and conditions is shown beside the game window.</source>
        <translation>If checked, a panel with your hit points, mana and conditions is shown beside the game window.</translation>
    </message>
    <message id="hp_mana_lenshelp_caption">
        <source>Hit Points and Mana</source>
        <translation>Hit Points and Mana</translation>
    </message>
    <message id="hp_mana_lenshelp">
        <source>The upper bar shows your hit points, the lower bar your mana; the number beside each bar is the current value. Right-click to switch the status bar or this panel on or off.</source>
        <translation>The upper bar shows your hit points, the lower bar your mana; the number beside each bar is the current value. Right-click to switch the status bar or this panel on or off.</translation>
    </message>
    <message id="optionsmenu_stay_logged_in">
        <source>Stay Logged In</source>
        <translation>Stay Logged In</translation>
    </message>
    <message id="optionsmenu_stay_logged_in_help">
        <source>If checked, your login is kept after you leave the game, so that you can pick a character again without entering your password.</source>
        <translation>If checked, your login is kept after you leave the game, so that you can pick a character again without entering your password.</translation>
    </message>
    <message id="optionsmenu_system_cursor">
        <source>Use System Cursor</source>
        <translation>Use System Cursor</translation>
    </message>
    <message id="optionsmenu_system_cursor_help">
        <source>If checked, the mouse cursor of your operating system is used instead of the game's own cursor.</source>
        <translation>If checked, the mouse cursor of your operating system is used instead of the game's own cursor.</translation>
    </message>
    <message id="optionsmenu_use_backlog">
        <source>Use Backlog</source>
        <translation>Use Backlog</translation>
    </message>
    <message id="optionsmenu_use_backlog_help">
        <source>If checked, the client keeps the most recent frames so that an automatic screenshot can show the moment the event happened.</source>
        <translation>If checked, the client keeps the most recent frames so that an automatic screenshot can show the moment the event happened.</translation>
    </message>
    <message id="optionsmenu_use_default_keyboarddelay">
        <source>Use Default Keyboard Delay (%1 ms)</source>
        <translation>Use Default Keyboard Delay (%1 ms)</translation>
    </message>
    <message id="optionsmenu_use_keyboarddelay_critical">
        <source>With a delay this short, a brief key press can make your character take more than one step.</source>
        <translation>With a delay this short, a brief key press can make your character take more than one step.</translation>
    </message>
    <message id="optionsmenu_use_keyboarddelay_warning">
        <source>A shorter delay makes walking start sooner while a key is held, but a brief key press may then take more than one step.</source>
        <translation>A shorter delay makes walking start sooner while a key is held, but a brief key press may then take more than one step.</translation>
    </message>
    <message id="optionsmenu_vsync">
        <source>Vertical Synchronisation</source>
        <translation>Vertical Synchronisation</translation>
    </message>
    <message id="optionsmenu_vsync_help">
        <source>If checked, frames are drawn in step with the refresh rate of your screen, which prevents tearing.</source>
        <translation>If checked, frames are drawn in step with the refresh rate of your screen, which prevents tearing.</translation>
    </message>
    <message id="partyhunt_caption">
        <source>Party Hunt Analyser</source>
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="partyhunt_loot_type_label">
        <source>Loot Type</source>
        <translation>Loot Type</translation>
    </message>
    <message id="partyhunt_over_limit_tooltip">
        <source>This entry sums up the party members beyond the number that can be listed one by one.</source>
        <translation>This entry sums up the party members beyond the number that can be listed one by one.</translation>
    </message>
    <message id="partyhunt_rest_for_group">
        <source>Reset Data for Party</source>
        <translation>Reset Data for Party</translation>
    </message>
    <message id="partyhunt_rest_local">
        <source>Reset Data</source>
        <translation>Reset Data</translation>
    </message>
    <message id="player_trade_accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="player_trade_caption">
        <source>Trade</source>
        <translation>Trade</translation>
    </message>
    <message id="player_trade_reject">
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message id="player_trade_wait_for_partner">
        <source>Waiting for your trade partner</source>
        <translation>Waiting for your trade partner</translation>
    </message>
    <message id="progress_base_xp_gain">
        <source>Base XP Gain</source>
        <translation>Base XP Gain</translation>
    </message>
    <message id="progress_base_xp_per_hour">
        <source>Base XP/h</source>
        <translation>Base XP/h</translation>
    </message>
    <message id="progress_caption">
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message id="progress_gaugetarget_caption">
        <source>Set XP Gauge Target</source>
        <translation>Set XP Gauge Target</translation>
    </message>
    <message id="progress_gaugetarget_description">
        <source>Enter the experience points per hour you want to reach:</source>
        <translation>Enter the experience points per hour you want to reach:</translation>
    </message>
    <message id="progress_reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="progress_set_gauge_target">
        <source>Set Gauge Target</source>
        <translation>Set Gauge Target</translation>
    </message>
    <message id="progress_show_base_xp">
        <source>Show Base XP</source>
        <translation>Show Base XP</translation>
    </message>
    <message id="progress_show_gauge">
        <source>Show Gauge</source>
        <translation>Show Gauge</translation>
    </message>
    <message id="progress_show_graph">
        <source>Show Graph</source>
        <translation>Show Graph</translation>
    </message>
    <message id="progress_time_to_level">
        <source>Time to Level</source>
        <translation>Time to Level</translation>
    </message>
    <message id="progress_xp_gain">
        <source>XP Gain</source>
        <translation>XP Gain</translation>
    </message>
    <message id="progress_xp_per_hour">
        <source>XP/h</source>
        <translation>XP/h</translation>
    </message>
    <message id="progress_xp_to_level">
        <source>XP to Level</source>
        <translation>XP to Level</translation>
    </message>
    <message id="recovery_setup_not_complete_message">
        <source>Your account is not fully protected yet. Please set up a recovery key in your account management.</source>
        <translation>Your account is not fully protected yet. Please set up a recovery key in your account management.</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="rest_exp_counter">
        <source>Reset Experience Counter</source>
        <translation>Reset Experience Counter</translation>
    </message>
    <message id="right">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="show_all_skill_bars">
        <source>Show All Skill Bars</source>
        <translation>Show All Skill Bars</translation>
    </message>
    <message id="skills_caption">
        <source>Skills</source>
        <translation>Skills</translation>
    </message>
    <message id="skills_configure_tooltip">
        <source>Configure the skills view</source>
        <translation>Configure the skills view</translation>
    </message>
    <message id="skills_xp_boost_button">
        <source>Buy XP Boost</source>
        <translation>Buy XP Boost</translation>
    </message>
    <message id="spellcooldown_individual_spell">
        <source>%1 (cooldown: %2 seconds)</source>
        <translation>%1 (cooldown: %2 seconds)</translation>
    </message>
    <message id="spelllist_caption">
        <source>Spell List</source>
        <translation>Spell List</translation>
    </message>
    <message id="spelllist_configure_tooltip">
        <source>Configure the spell list</source>
        <translation>Configure the spell list</translation>
    </message>
    <message id="spelllist_label_damage_type_none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="spelllist_label_spell_mana_soulpoints">
        <source>Mana / Soul Points</source>
        <translation>Mana / Soul Points</translation>
    </message>
    <message id="spelllist_label_spell_price">
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message id="spelllist_spell_type_instant">
        <source>Instant</source>
        <translation>Instant</translation>
    </message>
    <message id="spelllist_spell_type_rune">
        <source>Rune</source>
        <translation>Rune</translation>
    </message>
    <message id="unjustifiedpoints_caption">
        <source>Unjustified Points</source>
        <translation>Unjustified Points</translation>
    </message>
    <message id="unjustifiedpoints_kill_left">
        <source>1 kill left</source>
        <translation>1 kill left</translation>
    </message>
    <message id="unjustifiedpoints_kills_left">
        <source>%1 kills left</source>
        <translation>%1 kills left</translation>
    </message>
    <message id="unjustifiedpoints_no_skull">
        <source>No skull</source>
        <translation>No skull</translation>
    </message>
    <message id="unjustifiedpoints_open_pvp">
        <source>Open PvP situations: %1</source>
        <translation>Open PvP situations: %1</translation>
    </message>
    <message id="unjustifiedpoints_skull_day">
        <source>Skull time left: 1 day</source>
        <translation>Skull time left: 1 day</translation>
    </message>
    <message id="unjustifiedpoints_skull_days">
        <source>Skull time left: %1 days</source>
        <translation>Skull time left: %1 days</translation>
    </message>
    <message id="premium_features_caption">
        <source>Premium Features</source>
        <translation>Premium Features</translation>
    </message>
    <message id="hide_premium_features_tooltip">
        <source>Hide premium features</source>
        <translation>Hide premium features</translation>
    </message>
    <message id="show_premium_features_tooltip">
        <source>Show premium features</source>
        <translation>Show premium features</translation>
    </message>
    <message id="premium_time_expires">
        <source>Your premium time expires in %1 day. Renew it to keep your premium features.</source>
        <translation>Your premium time expires in %1 day. Renew it to keep your premium features.</translation>
    </message>
    <message id="premium_time_expires_plural">
        <source>Your premium time expires in %1 days. Renew it to keep your premium features.</source>
        <translation>Your premium time expires in %1 days. Renew it to keep your premium features.</translation>
    </message>
    <message id="sidebar_manager_add_tooltip">
        <source>Add a sidebar</source>
        <translation>Add a sidebar</translation>
    </message>
    <message id="sidebar_manager_remove_tooltip">
        <source>Remove the sidebar nearest to the game window</source>
        <translation>Remove the sidebar nearest to the game window</translation>
    </message>
    <message id="sidebar_manager_add_not_possible_tooltip">
        <source>There is not enough room beside the game window for another sidebar. Make the window wider or the game window smaller.</source>
        <translation>There is not enough room beside the game window for another sidebar. Make the window wider or the game window smaller.</translation>
    </message>
    <message id="sidebar_manager_remove_not_possible_tooltip">
        <source>There is no sidebar on this side that can be removed.</source>
        <translation>There is no sidebar on this side that can be removed.</translation>
    </message>
    <message id="sidebar_manager_lenshelp_caption">
        <source>Sidebars</source>
        <translation>Sidebars</translation>
    </message>
    <message id="sidebar_manager_lenshelp">
        <source>Click %1 to open another sidebar on this side, as long as there is room beside the game window. Click %2 to close the sidebar nearest to the game window; the widgets in it are closed. The first sidebar on the right holds the panels and always stays open.</source>
        <translation>Click %1 to open another sidebar on this side, as long as there is room beside the game window. Click %2 to close the sidebar nearest to the game window; the widgets in it are closed. The first sidebar on the right holds the panels and always stays open.</translation>
    </message>
    <message id="widget_max_min_tooltip">
        <source>Minimise or maximise this widget</source>
        <translation>Minimise or maximise this widget</translation>
    </message>
    <message id="close_widget_tooltip">
        <source>Close this widget</source>
        <translation>Close this widget</translation>
    </message>
    <message id="container_up_tooltip">
        <source>Show the container one level up</source>
        <translation>Show the container one level up</translation>
    </message>
    <message id="battlelist_caption">
        <source>Battle List</source>
        <translation>Battle List</translation>
    </message>
    <message id="battlelist_party_caption">
        <source>Party List</source>
        <translation>Party List</translation>
    </message>
    <message id="battlelist_need_premium">
        <source>You need a Premium account to use this feature.</source>
        <translation>You need a Premium account to use this feature.</translation>
    </message>
    <message id="battlelist_can_not_open_more">
        <source>You cannot open any more battle lists.</source>
        <translation>You cannot open any more battle lists.</translation>
    </message>
    <message id="battlelist_party_can_not_open_more">
        <source>You cannot open the party list while this many battle lists are open.</source>
        <translation>You cannot open the party list while this many battle lists are open.</translation>
    </message>
    <message id="bestiarytracker_widget_caption">
        <source>Bestiary Tracker</source>
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="bosstiarytracker_widget_caption">
        <source>Bosstiary Tracker</source>
        <translation>Bosstiary Tracker</translation>
    </message>
    <message id="bosstracker_widget_caption">
        <source>Boss Cooldowns</source>
        <translation>Boss Cooldowns</translation>
    </message>
    <message id="buttonbar_control_buttons_hide_tooltip">
        <source>Hide the control buttons</source>
        <translation>Hide the control buttons</translation>
    </message>
    <message id="buttonbar_control_buttons_show_tooltip">
        <source>Show the control buttons</source>
        <translation>Show the control buttons</translation>
    </message>
    <message id="buttonbar_leave_game_tooltip">
        <source>Leave the game</source>
        <translation>Leave the game</translation>
    </message>
    <message id="buttonbar_lenshelp_caption">
        <source>Control Buttons</source>
        <translation>Control Buttons</translation>
    </message>
    <message id="buttonbar_lenshelp_drop_down_button">
        <source>Shows or hides the control buttons. Right-click the buttons to choose which of them are shown.</source>
        <translation>Shows or hides the control buttons. Right-click the buttons to choose which of them are shown.</translation>
    </message>
    <message id="buttonbar_lenshelp_logout">
        <source>Logs your character out of the game.</source>
        <translation>Logs your character out of the game.</translation>
    </message>
    <message id="buttonbar_lenshelp_options">
        <source>Opens the options.</source>
        <translation>Opens the options.</translation>
    </message>
    <message id="buttonbar_logout_warning">
        <source>Do you really want to leave the game?</source>
        <translation>Do you really want to leave the game?</translation>
    </message>
    <message id="buttonbar_news_open_tooltip">
        <source>Open the news</source>
        <translation>Open the news</translation>
    </message>
    <message id="buttonbar_options_open_tooltip">
        <source>Open the options</source>
        <translation>Open the options</translation>
    </message>
    <message id="buttonbarcontroller_contextmenu_manage_buttons">
        <source>Manage Buttons</source>
        <translation>Manage Buttons</translation>
    </message>
    <message id="container_caption">
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message id="damageinputanalyser_widget_caption">
        <source>Input Analyser</source>
        <translation>Input Analyser</translation>
    </message>
    <message id="depotsearch_widget_caption">
        <source>Depot Search</source>
        <translation>Depot Search</translation>
    </message>
    <message id="huntinganalyser_widget_caption">
        <source>Hunting Session Analyser</source>
        <translation>Hunting Session Analyser</translation>
    </message>
    <message id="imbuementtracker_widget_caption">
        <source>Imbuement Tracker</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="bestiary_tracker_caption">
        <source>Bestiary Tracker</source>
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="bosstiary_tracker_caption">
        <source>Bosstiary Tracker</source>
        <translation>Bosstiary Tracker</translation>
    </message>
    <message id="bestiary_tracker_add_creature_tooltip">
        <source>Open the bestiary to track more creatures</source>
        <translation>Open the bestiary to track more creatures</translation>
    </message>
    <message id="bosstiary_tracker_add_creature_tooltip">
        <source>Open the bosstiary to track more bosses</source>
        <translation>Open the bosstiary to track more bosses</translation>
    </message>
    <message id="bestiary_tracker_options_tooltip">
        <source>Sorting options</source>
        <translation>Sorting options</translation>
    </message>
    <message id="bestiary_tracker_sort_name">
        <source>Sort by name</source>
        <translation>Sort by name</translation>
    </message>
    <message id="bestiary_tracker_sort_percentage">
        <source>Sort by completion</source>
        <translation>Sort by completion</translation>
    </message>
    <message id="bestiary_tracker_sort_remaining">
        <source>Sort by remaining kills</source>
        <translation>Sort by remaining kills</translation>
    </message>
    <message id="bestiary_tracker_sort_ascending">
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message id="bestiary_tracker_sort_descending">
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message id="bestiary_tracker_stop_tracking">
        <source>Stop tracking %1</source>
        <translation>Stop tracking %1</translation>
    </message>
    <message id="bestiary_tracker_widget_lenshelp_caption">
        <source>Creature Tracker</source>
        <translation>Creature Tracker</translation>
    </message>
    <message id="bestiary_tracker_widget_lenshelp">
        <source>Lists the creatures you track with your kills towards each unlock stage. Click a creature to open its page, right-click it to stop tracking it. For bosses, the clock shows whether their cooldown still runs.</source>
        <translation>Lists the creatures you track with your kills towards each unlock stage. Click a creature to open its page, right-click it to stop tracking it. For bosses, the clock shows whether their cooldown still runs.</translation>
    </message>
    <message id="bosstracker_no_cooldown">
        <source>No cooldown</source>
        <translation>No cooldown</translation>
    </message>
    <message id="imbuement_tracker_widget_caption">
        <source>Imbuement Tracker</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="imbuementtrackerwidget_configure_tooltip">
        <source>Filter options</source>
        <translation>Filter options</translation>
    </message>
    <message id="imbuementtrackerwidget_lenshelp_caption">
        <source>Imbuement Tracker</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="imbuementtrackerwidget_lenshelp">
        <source>Shows your equipped imbued items with the time their imbuements have left. Red: less than an hour, yellow: less than three hours, green: more. Click an item for its actions.</source>
        <translation>Shows your equipped imbued items with the time their imbuements have left. Red: less than an hour, yellow: less than three hours, green: more. Click an item for its actions.</translation>
    </message>
    <message id="imbuementtrackerwidget_show_almoste_gone">
        <source>Show imbuements with less than %1 h left</source>
        <translation>Show imbuements with less than %1 h left</translation>
    </message>
    <message id="imbuementtrackerwidget_show_used">
        <source>Show imbuements with %1 h to %2 h left</source>
        <translation>Show imbuements with %1 h to %2 h left</translation>
    </message>
    <message id="imbuementtrackerwidget_show_almost_new">
        <source>Show imbuements with more than %1 h left</source>
        <translation>Show imbuements with more than %1 h left</translation>
    </message>
    <message id="imbuementtrackerwidget_show_without_imbuements">
        <source>Show items without active imbuements</source>
        <translation>Show items without active imbuements</translation>
    </message>
    <message id="impact_caption">
        <source>Impact Analyser</source>
        <translation>Impact Analyser</translation>
    </message>
    <message id="impact_lenshelp">
        <source>Shows the damage you deal and the healing you do: totals, amounts per second and their highest values. Premium players can compare the amount per second with a target and follow it in a graph.</source>
        <translation>Shows the damage you deal and the healing you do: totals, amounts per second and their highest values. Premium players can compare the amount per second with a target and follow it in a graph.</translation>
    </message>
    <message id="impact_options_tooltip">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="impact_dps_target_input_caption">
        <source>Damage Target</source>
        <translation>Damage Target</translation>
    </message>
    <message id="impact_dps_target_input_description">
        <source>Enter the damage per second you want to reach:</source>
        <translation>Enter the damage per second you want to reach:</translation>
    </message>
    <message id="impact_hps_target_input_caption">
        <source>Healing Target</source>
        <translation>Healing Target</translation>
    </message>
    <message id="impact_hps_target_input_description">
        <source>Enter the healing per second you want to reach:</source>
        <translation>Enter the healing per second you want to reach:</translation>
    </message>
    <message id="impact_reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="impact_reset_all_time">
        <source>Reset all-time maximum</source>
        <translation>Reset all-time maximum</translation>
    </message>
    <message id="impact_show_recent_values">
        <source>Show recent values</source>
        <translation>Show recent values</translation>
    </message>
    <message id="impact_show_session_values">
        <source>Show session values</source>
        <translation>Show session values</translation>
    </message>
    <message id="impact_set_dps_target">
        <source>Set damage target</source>
        <translation>Set damage target</translation>
    </message>
    <message id="impact_set_hps_target">
        <source>Set healing target</source>
        <translation>Set healing target</translation>
    </message>
    <message id="impact_show_dps_gauge">
        <source>Show damage gauge</source>
        <translation>Show damage gauge</translation>
    </message>
    <message id="impact_show_hps_gauge">
        <source>Show healing gauge</source>
        <translation>Show healing gauge</translation>
    </message>
    <message id="impact_show_dps_graph">
        <source>Show damage graph</source>
        <translation>Show damage graph</translation>
    </message>
    <message id="impact_show_hps_graph">
        <source>Show healing graph</source>
        <translation>Show healing graph</translation>
    </message>
    <message id="impact_show_damage_types">
        <source>Show damage types</source>
        <translation>Show damage types</translation>
    </message>
    <message id="impact_total_label">
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message id="impact_max_label">
        <source>Max </source>
        <translation>Max </translation>
    </message>
    <message id="impact_all_time_max">
        <source>All-time max</source>
        <translation>All-time max</translation>
    </message>
    <message id="impact_target_label">
        <source>Target </source>
        <translation>Target </translation>
    </message>
    <message id="impact_dps_abbreviation_label">
        <source>DPS</source>
        <translation>DPS</translation>
    </message>
    <message id="impact_hps_abbreviation_label">
        <source>HPS</source>
        <translation>HPS</translation>
    </message>
    <message id="impact_typed_damage_caption">
        <source>Damage Types</source>
        <translation>Damage Types</translation>
    </message>
    <message id="impact_typed_damage">
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message id="impact_typed_no_data">
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="imbuement_tracker_empty_slot">
        <source>Free imbuement slot</source>
        <translation>Free imbuement slot</translation>
    </message>
    <message id="imbuing_clear_button_tooltip">
        <source>Clear the imbuement from this slot.</source>
        <translation>Clear the imbuement from this slot.</translation>
    </message>
    <message id="imbuing_confirm_clearing_text">
        <source>Do you want to pay %1 gold to clear %2 from the object?</source>
        <translation>Do you want to pay %1 gold to clear %2 from the object?</translation>
    </message>
    <message id="imbuing_confirm_clearing_title">
        <source>Confirm Clearing</source>
        <translation>Confirm Clearing</translation>
    </message>
    <message id="imbuing_confirm_imbuing_text">
        <source>Do you want to imbue the object with %1? The imbuing succeeds with a chance of %2% and costs %3 gold.</source>
        <translation>Do you want to imbue the object with %1? The imbuing succeeds with a chance of %2% and costs %3 gold.</translation>
    </message>
    <message id="imbuing_confirm_imbuing_title">
        <source>Confirm Imbuing</source>
        <translation>Confirm Imbuing</translation>
    </message>
    <message id="imbuing_dialog_caption">
        <source>Imbuing</source>
        <translation>Imbuing</translation>
    </message>
    <message id="imbuing_gold_balance">
        <source>Your gold: %1</source>
        <translation>Your gold: %1</translation>
    </message>
    <message id="imbuing_imbue_button_tooltip">
        <source>Imbue the selected slot for the price shown.</source>
        <translation>Imbue the selected slot for the price shown.</translation>
    </message>
    <message id="imbuing_item_empty_slot_caption">
        <source>Choose an Imbuement</source>
        <translation>Choose an Imbuement</translation>
    </message>
    <message id="imbuing_item_existing_slot_caption">
        <source>Imbuement in this Slot: %1</source>
        <translation>Imbuement in this Slot: %1</translation>
    </message>
    <message id="imbuing_item_information_caption">
        <source>Object to Imbue</source>
        <translation>Object to Imbue</translation>
    </message>
    <message id="imbuing_nothing_available">
        <source>No imbuement can be applied to this slot.</source>
        <translation>No imbuement can be applied to this slot.</translation>
    </message>
    <message id="imbuing_premium_mark">
        <source> (Premium)</source>
        <translation> (Premium)</translation>
    </message>
    <message id="imbuing_protection_charm_tooltip">
        <source>Pay for the protection charm and the imbuing succeeds for sure.</source>
        <translation>Pay for the protection charm and the imbuing succeeds for sure.</translation>
    </message>
    <message id="imbuing_remove_imbuement">
        <source>Clear imbuement:</source>
        <translation>Clear imbuement:</translation>
    </message>
    <message id="imbuing_required_materials">
        <source>Required astral sources:</source>
        <translation>Required astral sources:</translation>
    </message>
    <message id="imbuing_select_slot">
        <source>Select a slot:</source>
        <translation>Select a slot:</translation>
    </message>
    <message id="imbuing_success_rate">
        <source>Success rate:</source>
        <translation>Success rate:</translation>
    </message>
    <message id="imbuing_time_available_slot_tooltip">
        <source>Select this slot to imbue it or to see the imbuement it holds.</source>
        <translation>Select this slot to imbue it or to see the imbuement it holds.</translation>
    </message>
    <message id="imbuing_time_locked_slot_tooltip">
        <source>This object has no further imbuement slot.</source>
        <translation>This object has no further imbuement slot.</translation>
    </message>
    <message id="imbuing_time_premium_available_tooltip">
        <source>This imbuement needs premium time, which you have.</source>
        <translation>This imbuement needs premium time, which you have.</translation>
    </message>
    <message id="imbuing_time_premium_only_tooltip">
        <source>Only players with premium time can apply this imbuement. Click to get premium time in the store.</source>
        <translation>Only players with premium time can apply this imbuement. Click to get premium time in the store.</translation>
    </message>
    <message id="imbuing_time_remaining">
        <source>Time remaining:</source>
        <translation>Time remaining:</translation>
    </message>
    <message id="imbuing_time_remaining_tooltip">
        <source>The time this imbuement keeps working.</source>
        <translation>The time this imbuement keeps working.</translation>
    </message>
    <message id="imbuing_time_resource_available_tooltip">
        <source>You own enough %1.</source>
        <translation>You own enough %1.</translation>
    </message>
    <message id="imbuing_time_resource_unavailable_tooltip">
        <source>You do not own enough %1.</source>
        <translation>You do not own enough %1.</translation>
    </message>
    <message id="imbuing_resource_count">
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message id="impactanalyser_widget_caption">
        <source>Impact Analyser</source>
        <translation>Impact Analyser</translation>
    </message>
    <message id="lootanalyser_widget_caption">
        <source>Loot Analyser</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="loottracker_widget_caption">
        <source>Drop Tracker</source>
        <translation>Drop Tracker</translation>
    </message>
    <message id="npctrade_widget_caption">
        <source>NPC Trade</source>
        <translation>NPC Trade</translation>
    </message>
    <message id="prey_widget_caption">
        <source>Prey</source>
        <translation>Prey</translation>
    </message>
    <message id="questtracker_widget_caption">
        <source>Quest Tracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="store_button_lenshelp">
        <source>Opens the store, where you can buy premium time, coins and other offers.</source>
        <translation>Opens the store, where you can buy premium time, coins and other offers.</translation>
    </message>
    <message id="store_button_lenshelp_caption">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="store_button_tooltip">
        <source>Open the store</source>
        <translation>Open the store</translation>
    </message>
    <message id="vip_caption">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_configure_tooltip">
        <source>Configure the VIP list</source>
        <translation>Configure the VIP list</translation>
    </message>
    <message id="vip_ungrouped_group_name">
        <source>Without group</source>
        <translation>Without group</translation>
    </message>
    <message id="vip_entry_tooltip">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="vip_offline">
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message id="vip_online">
        <source>online</source>
        <translation>online</translation>
    </message>
    <message id="vip_pending">
        <source>pending</source>
        <translation>pending</translation>
    </message>
    <message id="vip_exerciseweapon_training">
        <source>training with an exercise weapon</source>
        <translation>training with an exercise weapon</translation>
    </message>
    <message id="vip_widget_lenshelp">
        <source>The characters you follow. Right-click a name, a group or the empty list for its menu; double-click a name to write to that character.</source>
        <translation>The characters you follow. Right-click a name, a group or the empty list for its menu; double-click a name to write to that character.</translation>
    </message>
    <message id="add_new_vip_caption">
        <source>Add to VIP List</source>
        <translation>Add to VIP List</translation>
    </message>
    <message id="add_new_vip_text">
        <source>Name of the character to add:</source>
        <translation>Name of the character to add:</translation>
    </message>
    <message id="add_new_vip_group_caption">
        <source>Add VIP Group (%1 more allowed)</source>
        <translation>Add VIP Group (%1 more allowed)</translation>
    </message>
    <message id="add_new_vip_group_text">
        <source>Name of the new group:</source>
        <translation>Name of the new group:</translation>
    </message>
    <message id="edit_vip_group_caption">
        <source>Rename VIP Group</source>
        <translation>Rename VIP Group</translation>
    </message>
    <message id="edit_vip_group_text">
        <source>New name of the group:</source>
        <translation>New name of the group:</translation>
    </message>
    <message id="no_more_userdefined_groups_caption">
        <source>No More Groups</source>
        <translation>No More Groups</translation>
    </message>
    <message id="no_more_userdefined_groups_text">
        <source>You cannot add any further VIP groups.</source>
        <translation>You cannot add any further VIP groups.</translation>
    </message>
    <message id="edit_vip_caption">
        <source>Edit VIP</source>
        <translation>Edit VIP</translation>
    </message>
    <message id="edit_vip_select_type">
        <source>Icon:</source>
        <translation>Icon:</translation>
    </message>
    <message id="edit_vip_description">
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message id="edit_vip_notify_on_login">
        <source>Tell me when this character logs in</source>
        <translation>Tell me when this character logs in</translation>
    </message>
    <message id="edit_vip_groups_caption">
        <source>Groups:</source>
        <translation>Groups:</translation>
    </message>
    <message id="wasteanalyser_widget_caption">
        <source>Supply Analyser</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="loot_caption">
        <source>Loot Analyser</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="loot_options_tooltip">
        <source>Options of the loot analyser</source>
        <translation>Options of the loot analyser</translation>
    </message>
    <message id="loot_gold_value">
        <source>Loot:</source>
        <translation>Loot:</translation>
    </message>
    <message id="loot_per_hour">
        <source>Loot per hour:</source>
        <translation>Loot per hour:</translation>
    </message>
    <message id="loot_item_name_and_value">
        <source>%1
Value: %2 gold each, %3 gold in all</source>
        <translation>%1
Value: %2 gold each, %3 gold in all</translation>
    </message>
    <message id="loot_target_value">
        <source>Target per hour:</source>
        <translation>Target per hour:</translation>
    </message>
    <message id="loot_graph_y">
        <source>Gold per hour</source>
        <translation>Gold per hour</translation>
    </message>
    <message id="loot_lenshelp_caption">
        <source>Loot Analyser</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="loot_lenshelp">
        <source>Shows the gold value of what you looted since the last reset, its value per hour and the items of the last hour. Premium players can add a gauge against a target value per hour and a graph of the last hour through the options.</source>
        <translation>Shows the gold value of what you looted since the last reset, its value per hour and the items of the last hour. Premium players can add a gauge against a target value per hour and a graph of the last hour through the options.</translation>
    </message>
    <message id="loot_reset">
        <source>Reset loot analyser</source>
        <translation>Reset loot analyser</translation>
    </message>
    <message id="loot_set_gauge_target">
        <source>Set target value per hour</source>
        <translation>Set target value per hour</translation>
    </message>
    <message id="loot_show_gauge">
        <source>Show gauge</source>
        <translation>Show gauge</translation>
    </message>
    <message id="loot_show_graph">
        <source>Show graph</source>
        <translation>Show graph</translation>
    </message>
    <message id="loot_gaugetarget_caption">
        <source>Loot Target</source>
        <translation>Loot Target</translation>
    </message>
    <message id="loot_gaugetarget_description">
        <source>Enter the loot value per hour you aim for:</source>
        <translation>Enter the loot value per hour you aim for:</translation>
    </message>
    <message id="waste_caption">
        <source>Supply Analyser</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="waste_options_tooltip">
        <source>Options of the supply analyser</source>
        <translation>Options of the supply analyser</translation>
    </message>
    <message id="waste_gold_value">
        <source>Supplies:</source>
        <translation>Supplies:</translation>
    </message>
    <message id="waste_per_hour">
        <source>Supplies per hour:</source>
        <translation>Supplies per hour:</translation>
    </message>
    <message id="waste_item_name_and_value">
        <source>%1
Value: %2 gold each, %3 gold in all</source>
        <translation>%1
Value: %2 gold each, %3 gold in all</translation>
    </message>
    <message id="waste_target_value">
        <source>Limit per hour:</source>
        <translation>Limit per hour:</translation>
    </message>
    <message id="waste_graph_y">
        <source>Gold per hour</source>
        <translation>Gold per hour</translation>
    </message>
    <message id="waste_lenshelp_caption">
        <source>Supply Analyser</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="waste_lenshelp">
        <source>Shows the gold value of the supplies you used up since the last reset, its value per hour and the items of the last hour. Premium players can add a gauge against a limit per hour and a graph of the last hour through the options.</source>
        <translation>Shows the gold value of the supplies you used up since the last reset, its value per hour and the items of the last hour. Premium players can add a gauge against a limit per hour and a graph of the last hour through the options.</translation>
    </message>
    <message id="waste_reset">
        <source>Reset supply analyser</source>
        <translation>Reset supply analyser</translation>
    </message>
    <message id="waste_set_gauge_target">
        <source>Set limit per hour</source>
        <translation>Set limit per hour</translation>
    </message>
    <message id="waste_show_gauge">
        <source>Show gauge</source>
        <translation>Show gauge</translation>
    </message>
    <message id="waste_show_graph">
        <source>Show graph</source>
        <translation>Show graph</translation>
    </message>
    <message id="waste_gaugetarget_caption">
        <source>Supply Limit</source>
        <translation>Supply Limit</translation>
    </message>
    <message id="waste_gaugetarget_description">
        <source>Enter the supply value per hour you want to stay below:</source>
        <translation>Enter the supply value per hour you want to stay below:</translation>
    </message>
    <message id="loottracker_caption">
        <source>Drop Tracker</source>
        <translation>Drop Tracker</translation>
    </message>
    <message id="loottracker_configure_tooltip">
        <source>Set the value above which looted items are tracked</source>
        <translation>Set the value above which looted items are tracked</translation>
    </message>
    <message id="loottracker_item_value">
        <source>Value: %1 gold</source>
        <translation>Value: %1 gold</translation>
    </message>
    <message id="loottracker_drops">
        <source>Drops: %1</source>
        <translation>Drops: %1</translation>
    </message>
    <message id="loottracker_tracked_since">
        <source>Tracked since %1</source>
        <translation>Tracked since %1</translation>
    </message>
    <message id="loottracker_monster_loot">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="loottracker_drop_time">
        <source>Dropped at %1</source>
        <translation>Dropped at %1</translation>
    </message>
    <message id="loottracker_track_new">
        <source>Track items</source>
        <translation>Track items</translation>
    </message>
    <message id="loottracker_lenshelp_caption">
        <source>Drop Tracker</source>
        <translation>Drop Tracker</translation>
    </message>
    <message id="loottracker_lenshelp">
        <source>Lists the items you track with their value, how often they dropped since you started tracking them, and the drops of the last minute with the creature that dropped them. Pick items to track in the items tab of the cyclopedia.</source>
        <translation>Lists the items you track with their value, how often they dropped since you started tracking them, and the drops of the last minute with the creature that dropped them. Pick items to track in the items tab of the cyclopedia.</translation>
    </message>
    <message id="loottracker_remove_tracked">
        <source>Stop tracking this item</source>
        <translation>Stop tracking this item</translation>
    </message>
    <message id="loottracker_remove_all_tracked">
        <source>Stop tracking all items</source>
        <translation>Stop tracking all items</translation>
    </message>
    <message id="loottracker_valueinput_caption">
        <source>Track Valuable Loot</source>
        <translation>Track Valuable Loot</translation>
    </message>
    <message id="loottracker_valueinput_description">
        <source>Looted items worth at least this many gold pieces are tracked on their own (0 turns it off):</source>
        <translation>Looted items worth at least this many gold pieces are tracked on their own (0 turns it off):</translation>
    </message>
    <message id="area_value_tooltip">
        <source>Donations by area</source>
        <translation>Donations by area</translation>
    </message>
    <message id="area_value_tooltip_no_values">
        <source>No area has received donations yet.</source>
        <translation>No area has received donations yet.</translation>
    </message>
    <message id="characterselection_column_character">
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message id="characterselection_column_world">
        <source>World</source>
        <translation>World</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="characterselection_pin_character_tooltip">
        <source>Pin this character to the top of the list</source>
        <translation>Pin this character to the top of the list</translation>
    </message>
    <message id="characterselection_unpin_character_tooltip">
        <source>Unpin this character</source>
        <translation>Unpin this character</translation>
    </message>
    <message id="characterselection_maincharacter_tooltip">
        <source>Your main character</source>
        <translation>Your main character</translation>
    </message>
    <message id="characterselection_hidden_tooltip">
        <source>This character is hidden on your public profile</source>
        <translation>This character is hidden on your public profile</translation>
    </message>
    <message id="get_premium">
        <source>Get Premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="characterselection_premium_benefits_caption">
        <source>Premium time gives you:</source>
        <translation>Premium time gives you:</translation>
    </message>
    <message id="characterselection_premium_many_more">
        <source>... and many more benefits</source>
        <translation>... and many more benefits</translation>
    </message>
    <message id="manage_account">
        <source>Manage Account</source>
        <translation>Manage Account</translation>
    </message>
    <message id="characterselection_show_hidden_characters">
        <source>Show hidden characters</source>
        <translation>Show hidden characters</translation>
    </message>
    <message id="characterselection_show_outfits">
        <source>Show outfits</source>
        <translation>Show outfits</translation>
    </message>
    <message id="buttonbar_skillswidget_open_tooltip">
        <source>Open the skills</source>
        <translation>Open the skills</translation>
    </message>
    <message id="buttonbar_skillswidget_close_tooltip">
        <source>Close the skills</source>
        <translation>Close the skills</translation>
    </message>
    <message id="buttonbar_lenshelp_skills">
        <source>Opens and closes the widget with your level, skills and combat values.</source>
        <translation>Opens and closes the widget with your level, skills and combat values.</translation>
    </message>
    <message id="buttonbar_battlewidget_open_tooltip">
        <source>Open the battle list</source>
        <translation>Open the battle list</translation>
    </message>
    <message id="buttonbar_battlewidget_close_tooltip">
        <source>Close the battle list</source>
        <translation>Close the battle list</translation>
    </message>
    <message id="buttonbar_lenshelp_battle">
        <source>Opens and closes the battle list of the creatures and characters around you.</source>
        <translation>Opens and closes the battle list of the creatures and characters around you.</translation>
    </message>
    <message id="buttonbar_partylist_open_tooltip">
        <source>Open the party list</source>
        <translation>Open the party list</translation>
    </message>
    <message id="buttonbar_partylist_close_tooltip">
        <source>Close the party list</source>
        <translation>Close the party list</translation>
    </message>
    <message id="buttonbar_lenshelp_party">
        <source>Opens and closes the list of the members of your party.</source>
        <translation>Opens and closes the list of the members of your party.</translation>
    </message>
    <message id="buttonbar_vipwidget_open_tooltip">
        <source>Open the VIP list</source>
        <translation>Open the VIP list</translation>
    </message>
    <message id="buttonbar_vipwidget_close_tooltip">
        <source>Close the VIP list</source>
        <translation>Close the VIP list</translation>
    </message>
    <message id="buttonbar_lenshelp_vip">
        <source>Opens and closes your VIP list, which shows when your friends are online.</source>
        <translation>Opens and closes your VIP list, which shows when your friends are online.</translation>
    </message>
    <message id="buttonbar_spelllistwidget_open_tooltip">
        <source>Open the spell list</source>
        <translation>Open the spell list</translation>
    </message>
    <message id="buttonbar_spelllistwidget_close_tooltip">
        <source>Close the spell list</source>
        <translation>Close the spell list</translation>
    </message>
    <message id="buttonbar_lenshelp_spells">
        <source>Opens and closes the list of spells with their words, costs and requirements.</source>
        <translation>Opens and closes the list of spells with their words, costs and requirements.</translation>
    </message>
    <message id="buttonbar_skill_wheel_open_tooltip">
        <source>Open the skill wheel</source>
        <translation>Open the skill wheel</translation>
    </message>
    <message id="buttonbar_lenshelp_skill_wheel">
        <source>Opens the skill wheel, where you spend promotion points on your character's perks.</source>
        <translation>Opens the skill wheel, where you spend promotion points on your character's perks.</translation>
    </message>
    <message id="buttonbar_questdialog_open_tooltip">
        <source>Open the quest log</source>
        <translation>Open the quest log</translation>
    </message>
    <message id="buttonbar_lenshelp_quests">
        <source>Opens the quest log with the quests you have started and finished.</source>
        <translation>Opens the quest log with the quests you have started and finished.</translation>
    </message>
    <message id="buttonbar_questtracker_open_tooltip">
        <source>Open the quest tracker</source>
        <translation>Open the quest tracker</translation>
    </message>
    <message id="buttonbar_questtracker_close_tooltip">
        <source>Close the quest tracker</source>
        <translation>Close the quest tracker</translation>
    </message>
    <message id="buttonbar_lenshelp_questtracker">
        <source>Opens and closes the quest tracker, which follows the missions you chose.</source>
        <translation>Opens and closes the quest tracker, which follows the missions you chose.</translation>
    </message>
    <message id="buttonbar_unjustwidget_open_tooltip">
        <source>Open the unjustified points</source>
        <translation>Open the unjustified points</translation>
    </message>
    <message id="buttonbar_unjustwidget_close_tooltip">
        <source>Close the unjustified points</source>
        <translation>Close the unjustified points</translation>
    </message>
    <message id="buttonbar_lenshelp_unjustified">
        <source>Opens and closes the widget that counts your unjustified kills.</source>
        <translation>Opens and closes the widget that counts your unjustified kills.</translation>
    </message>
    <message id="buttonbar_preydialog_tooltip">
        <source>Open the prey dialog</source>
        <translation>Open the prey dialog</translation>
    </message>
    <message id="buttonbar_lenshelp_prey_window">
        <source>Opens the prey dialog, where you choose creatures to hunt for a bonus.</source>
        <translation>Opens the prey dialog, where you choose creatures to hunt for a bonus.</translation>
    </message>
    <message id="buttonbar_preywidget_open_tooltip">
        <source>Open the prey widget</source>
        <translation>Open the prey widget</translation>
    </message>
    <message id="buttonbar_preywidget_close_tooltip">
        <source>Close the prey widget</source>
        <translation>Close the prey widget</translation>
    </message>
    <message id="buttonbar_lenshelp_prey_widget">
        <source>Opens and closes the widget with your active prey creatures and their bonuses.</source>
        <translation>Opens and closes the widget with your active prey creatures and their bonuses.</translation>
    </message>
    <message id="buttonbar_rewardwall_open_tooltip">
        <source>Open the reward wall</source>
        <translation>Open the reward wall</translation>
    </message>
    <message id="currency_view_daily_reward_joker_tooltip">
        <source>Daily Reward Jokers</source>
        <translation>Daily Reward Jokers</translation>
    </message>
    <message id="currency_view_daily_reward_joker_singular_tooltip">
        <source>Daily Reward Joker</source>
        <translation>Daily Reward Joker</translation>
    </message>
    <message id="date_column_header">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Expired</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="ounce_short">
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message id="pickitems_caption">
        <source>Select Your Reward</source>
        <translation>Select Your Reward</translation>
    </message>
    <message id="pickitems_exact_amount_tooltip">
        <source>Pick exactly %1 items.</source>
        <translation>Pick exactly %1 items.</translation>
    </message>
    <message id="pickitems_free_capacity">
        <source>Free capacity:</source>
        <translation>Free capacity:</translation>
    </message>
    <message id="pickitems_pick_count_tracker">
        <source>Items picked: &lt;font color=&quot;%3&quot;&gt;%1 of %2&lt;/font&gt;</source>
        <translation>Items picked: &lt;font color=&quot;%3&quot;&gt;%1 of %2&lt;/font&gt;</translation>
    </message>
    <message id="pickitems_single_weight">
        <source>One piece weighs %1 oz.</source>
        <translation>One piece weighs %1 oz.</translation>
    </message>
    <message id="pickitems_too_heavy_tooltip">
        <source>Your character cannot carry this much.</source>
        <translation>Your character cannot carry this much.</translation>
    </message>
    <message id="pickitems_total_weight">
        <source>Total weight:</source>
        <translation>Total weight:</translation>
    </message>
    <message id="rewardwall_caption">
        <source>Reward Wall</source>
        <translation>Reward Wall</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_caption">
        <source>Use Instant Reward Access?</source>
        <translation>Use Instant Reward Access?</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_last">
        <source>Do you want to use your last Instant Reward Access to claim the reward now?</source>
        <translation>Do you want to use your last Instant Reward Access to claim the reward now?</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_not_possible">
        <source>You have no Instant Reward Access left. Visit a reward shrine or get more Instant Reward Access in the store.</source>
        <translation>You have no Instant Reward Access left. Visit a reward shrine or get more Instant Reward Access in the store.</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_plural">
        <source>Do you want to use one of your %1 Instant Reward Accesses to claim the reward now?</source>
        <translation>Do you want to use one of your %1 Instant Reward Accesses to claim the reward now?</translation>
    </message>
    <message id="rewardwall_daily_pick_item">
        <source>Pick 1 of: %1</source>
        <translation>Pick 1 of: %1</translation>
    </message>
    <message id="rewardwall_daily_pick_items">
        <source>Pick %1 items from: %2</source>
        <translation>Pick %1 items from: %2</translation>
    </message>
    <message id="rewardwall_daily_prey_wildcard">
        <source>%1 Prey Wildcards</source>
        <translation>%1 Prey Wildcards</translation>
    </message>
    <message id="rewardwall_daily_reward_collected">
        <source>You have already claimed this reward.</source>
        <translation>You have already claimed this reward.</translation>
    </message>
    <message id="rewardwall_daily_reward_details">
        <source>&lt;font color=&quot;%1&quot;&gt;Free: %3&lt;/font&gt;&lt;br&gt;&lt;font color=&quot;%2&quot;&gt;Premium: %4&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;%1&quot;&gt;Free: %3&lt;/font&gt;&lt;br&gt;&lt;font color=&quot;%2&quot;&gt;Premium: %4&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_daily_reward_is_unlocking">
        <source>This reward can be claimed in %1.</source>
        <translation>This reward can be claimed in %1.</translation>
    </message>
    <message id="rewardwall_daily_reward_shrine_makes_it_free">
        <source>Claiming it at a reward shrine costs no Instant Reward Access.</source>
        <translation>Claiming it at a reward shrine costs no Instant Reward Access.</translation>
    </message>
    <message id="rewardwall_daily_reward_shrine_theretfore_free">
        <source>You opened the wall at a reward shrine, so claiming is free.</source>
        <translation>You opened the wall at a reward shrine, so claiming is free.</translation>
    </message>
    <message id="rewardwall_daily_reward_unlocked">
        <source>This reward is ready to be claimed.</source>
        <translation>This reward is ready to be claimed.</translation>
    </message>
    <message id="rewardwall_daily_reward_waiting">
        <source>Claim the rewards before this one first.</source>
        <translation>Claim the rewards before this one first.</translation>
    </message>
    <message id="rewardwall_daily_reward_xp_boost">
        <source>%1 minutes of XP boost</source>
        <translation>%1 minutes of XP boost</translation>
    </message>
    <message id="rewardwall_daily_rewards_header">
        <source>Daily Rewards</source>
        <translation>Daily Rewards</translation>
    </message>
    <message id="rewardwall_for_free_using_shrine">
        <source>Rewards can be claimed for free at any reward shrine.</source>
        <translation>Rewards can be claimed for free at any reward shrine.</translation>
    </message>
    <message id="rewardwall_get_better_rewards_with_premium">
        <source>Premium accounts receive better rewards.</source>
        <translation>Premium accounts receive better rewards.</translation>
    </message>
    <message id="rewardwall_get_more_instant_reward_access_tooltip">
        <source>Get more Instant Reward Access in the store</source>
        <translation>Get more Instant Reward Access in the store</translation>
    </message>
    <message id="rewardwall_history_changed_by_support_tooltip">
        <source>This entry was changed by the support team.</source>
        <translation>This entry was changed by the support team.</translation>
    </message>
    <message id="rewardwall_history_event_header">
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message id="rewardwall_history_reward_streak_header">
        <source>Streak</source>
        <translation>Streak</translation>
    </message>
    <message id="rewardwall_jokers_explanation">
        <source>%1 keep your reward streak running when you miss a day. Each missed day uses one %2. You can hold at most %3.</source>
        <translation>%1 keep your reward streak running when you miss a day. Each missed day uses one %2. You can hold at most %3.</translation>
    </message>
    <message id="rewardwall_need_to_reach_main_text">
        <source>The reward wall opens once your character has reached the main world.</source>
        <translation>The reward wall opens once your character has reached the main world.</translation>
    </message>
    <message id="rewardwall_no_daily_reward_available_caption">
        <source>No Daily Reward Available</source>
        <translation>No Daily Reward Available</translation>
    </message>
    <message id="rewardwall_premium_rewards_active">
        <source>Your premium rewards are active.</source>
        <translation>Your premium rewards are active.</translation>
    </message>
    <message id="rewardwall_resting_area_active_bonus">
        <source>Active bonus: </source>
        <translation>Active bonus: </translation>
    </message>
    <message id="rewardwall_resting_area_active_bonuses">
        <source>Active bonuses: </source>
        <translation>Active bonuses: </translation>
    </message>
    <message id="rewardwall_resting_area_bonus_locked">
        <source> &lt;font color=&quot;%1&quot;&gt;(locked)&lt;/font&gt;</source>
        <translation> &lt;font color=&quot;%1&quot;&gt;(locked)&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_resting_area_bonuses_header">
        <source>Reward Streak and Resting Area Bonuses</source>
        <translation>Reward Streak and Resting Area Bonuses</translation>
    </message>
    <message id="rewardwall_resting_area_locked_by_count">
        <source>Needs a &lt;font color=&quot;%1&quot;&gt;reward streak of %2 days&lt;/font&gt;.</source>
        <translation>Needs a &lt;font color=&quot;%1&quot;&gt;reward streak of %2 days&lt;/font&gt;.</translation>
    </message>
    <message id="rewardwall_resting_area_locked_by_premium_count">
        <source>Needs a &lt;font color=&quot;%1&quot;&gt;premium account&lt;/font&gt; and a &lt;font color=&quot;%2&quot;&gt;reward streak of %3 days&lt;/font&gt;.</source>
        <translation>Needs a &lt;font color=&quot;%1&quot;&gt;premium account&lt;/font&gt; and a &lt;font color=&quot;%2&quot;&gt;reward streak of %3 days&lt;/font&gt;.</translation>
    </message>
    <message id="rewardwall_reward_not_collectable_caption">
        <source>Reward Cannot Be Claimed</source>
        <translation>Reward Cannot Be Claimed</translation>
    </message>
    <message id="rewardwall_reward_streak">
        <source>Your reward streak counts the days in a row on which you claimed a reward. Resting areas grant bonuses from a streak of %1 days on, up to %2 days for all accounts and up to %3 days for premium accounts.</source>
        <translation>Your reward streak counts the days in a row on which you claimed a reward. Resting areas grant bonuses from a streak of %1 days on, up to %2 days for all accounts and up to %3 days for premium accounts.</translation>
    </message>
    <message id="rewardwall_reward_streak_already_collected">
        <source>You have claimed today's reward.</source>
        <translation>You have claimed today's reward.</translation>
    </message>
    <message id="rewardwall_reward_streak_already_collected_hover_text">
        <source>You have claimed today's reward. Come back tomorrow to keep your streak.</source>
        <translation>You have claimed today's reward. Come back tomorrow to keep your streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_already_frozen">
        <source>Your streak is frozen while your character is offline.</source>
        <translation>Your streak is frozen while your character is offline.</translation>
    </message>
    <message id="rewardwall_reward_streak_expired">
        <source>Your streak has expired. %1 can save it.</source>
        <translation>Your streak has expired. %1 can save it.</translation>
    </message>
    <message id="rewardwall_reward_streak_expired_hover_text">
        <source>Your streak has expired. Claiming now uses %1 %2 to save it.</source>
        <translation>Your streak has expired. Claiming now uses %1 %2 to save it.</translation>
    </message>
    <message id="rewardwall_reward_streak_never_collected">
        <source>Claim your first reward to start a streak.</source>
        <translation>Claim your first reward to start a streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_never_collected_hover_text">
        <source>You have not claimed a reward yet. Claim one to start your streak.</source>
        <translation>You have not claimed a reward yet. Claim one to start your streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_not_protected">
        <source>&lt;font color=&quot;%1&quot;&gt;Your streak is not protected.&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;%1&quot;&gt;Your streak is not protected.&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_reward_streak_protected">
        <source>&lt;font color=&quot;%1&quot;&gt;Your streak is protected.&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;%1&quot;&gt;Your streak is protected.&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_reward_streak_resting_bonuses">
        <source>A longer streak unlocks more resting area bonuses.</source>
        <translation>A longer streak unlocks more resting area bonuses.</translation>
    </message>
    <message id="rewardwall_reward_streak_running">
        <source>Your streak is running.</source>
        <translation>Your streak is running.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_frozen_hover_text">
        <source>Your streak is frozen and will continue when your character is online again.</source>
        <translation>Your streak is frozen and will continue when your character is online again.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_hover_text">
        <source>Your streak continues for %1.</source>
        <translation>Your streak continues for %1.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_was_protected">
        <source>Your streak is running and was protected.</source>
        <translation>Your streak is running and was protected.</translation>
    </message>
    <message id="rewardwall_reward_streak_uses_jokers">
        <source>Claiming now uses %1 %2.</source>
        <translation>Claiming now uses %1 %2.</translation>
    </message>
    <message id="rewardwall_warning_instant_reward_access_caption">
        <source>No Instant Reward Access</source>
        <translation>No Instant Reward Access</translation>
    </message>
    <message id="buttonbar_lenshelp_dailyreward">
        <source>Opens the reward wall, where you collect your daily reward.</source>
        <translation>Opens the reward wall, where you collect your daily reward.</translation>
    </message>
    <message id="buttonbar_analyticsselector_open_tooltip">
        <source>Open the analytics selector</source>
        <translation>Open the analytics selector</translation>
    </message>
    <message id="buttonbar_analyticsselector_close_tooltip">
        <source>Close the analytics selector</source>
        <translation>Close the analytics selector</translation>
    </message>
    <message id="buttonbar_lenshelp_analytics">
        <source>Opens and closes the selector of the hunting analysers.</source>
        <translation>Opens and closes the selector of the hunting analysers.</translation>
    </message>
    <message id="buttonbar_lenshelp_compendium">
        <source>Opens the compendium with the news of the game.</source>
        <translation>Opens the compendium with the news of the game.</translation>
    </message>
    <message id="buttonbar_cyclopedia_tooltip">
        <source>Open the cyclopedia</source>
        <translation>Open the cyclopedia</translation>
    </message>
    <message id="buttonbar_lenshelp_cyclopedia">
        <source>Opens the cyclopedia with what you know of creatures, items, maps and houses.</source>
        <translation>Opens the cyclopedia with what you know of creatures, items, maps and houses.</translation>
    </message>
    <message id="buttonbar_bosstiary_open_tooltip">
        <source>Open the bosstiary</source>
        <translation>Open the bosstiary</translation>
    </message>
    <message id="buttonbar_lenshelp_bosstiary">
        <source>Opens the bosstiary with the bosses you have defeated.</source>
        <translation>Opens the bosstiary with the bosses you have defeated.</translation>
    </message>
    <message id="buttonbar_bossslots_open_tooltip">
        <source>Open the boss slots</source>
        <translation>Open the boss slots</translation>
    </message>
    <message id="buttonbar_lenshelp_bossslots">
        <source>Opens the boss slots, where you choose bosses for a bonus.</source>
        <translation>Opens the boss slots, where you choose bosses for a bonus.</translation>
    </message>
    <message id="buttonbar_bosstiarytracker_open_tooltip">
        <source>Open the bosstiary tracker</source>
        <translation>Open the bosstiary tracker</translation>
    </message>
    <message id="buttonbar_bosstiarytracker_close_tooltip">
        <source>Close the bosstiary tracker</source>
        <translation>Close the bosstiary tracker</translation>
    </message>
    <message id="buttonbar_lenshelp_bosstiarytracker">
        <source>Opens and closes the tracker of the bosses you follow.</source>
        <translation>Opens and closes the tracker of the bosses you follow.</translation>
    </message>
    <message id="buttonbar_bestiarytracker_open_tooltip">
        <source>Open the bestiary tracker</source>
        <translation>Open the bestiary tracker</translation>
    </message>
    <message id="buttonbar_bestiarytracker_close_tooltip">
        <source>Close the bestiary tracker</source>
        <translation>Close the bestiary tracker</translation>
    </message>
    <message id="buttonbar_lenshelp_bestiarytracker">
        <source>Opens and closes the tracker of the creatures you follow.</source>
        <translation>Opens and closes the tracker of the creatures you follow.</translation>
    </message>
    <message id="buttonbar_imbuementtrackerwidget_open_tooltip">
        <source>Open the imbuement tracker</source>
        <translation>Open the imbuement tracker</translation>
    </message>
    <message id="buttonbar_imbuementtrackerwidget_close_tooltip">
        <source>Close the imbuement tracker</source>
        <translation>Close the imbuement tracker</translation>
    </message>
    <message id="buttonbar_lenshelp_imbuementtrackerwidget">
        <source>Opens and closes the tracker of your equipment's imbuements.</source>
        <translation>Opens and closes the tracker of your equipment's imbuements.</translation>
    </message>
    <message id="buttonbar_exaltation_forge_open_tooltip">
        <source>Open the exaltation forge</source>
        <translation>Open the exaltation forge</translation>
    </message>
    <message id="buttonbar_lenshelp_exaltation_forge">
        <source>Opens the exaltation forge, where you fuse and transfer item tiers.</source>
        <translation>Opens the exaltation forge, where you fuse and transfer item tiers.</translation>
    </message>
    <message id="exaltation_forge_dialog_caption">
        <source>Exaltation Forge</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="page_current_and_max">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="exaltation_forge_info_dialog_caption">
        <source>Exaltation Forge</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="exaltation_forge_fusion">
        <source>fusion</source>
        <translation>fusion</translation>
    </message>
    <message id="exaltation_forge_transfer">
        <source>transfer</source>
        <translation>transfer</translation>
    </message>
    <message id="exaltation_forge_conversion">
        <source>conversion</source>
        <translation>conversion</translation>
    </message>
    <message id="exaltation_forge_readonly_mode_hover_button">
        <source>You can only use the forge at an exaltation forge.</source>
        <translation>You can only use the forge at an exaltation forge.</translation>
    </message>
    <message id="exaltation_forge_readonly_mode_hover_area">
        <source>Visit an exaltation forge to start a %1.</source>
        <translation>Visit an exaltation forge to start a %1.</translation>
    </message>
    <message id="exaltation_forge_select_fusion_item_caption">
        <source>Select Object to Fuse</source>
        <translation>Select Object to Fuse</translation>
    </message>
    <message id="exaltation_forge_convergence_activation_checkbox_caption">
        <source>Convergence</source>
        <translation>Convergence</translation>
    </message>
    <message id="exaltation_forge_fusion_requirements_caption">
        <source>Fusion Requirements</source>
        <translation>Fusion Requirements</translation>
    </message>
    <message id="exaltation_forge_convergence_fusion_requirements_caption">
        <source>Convergence Fusion Requirements</source>
        <translation>Convergence Fusion Requirements</translation>
    </message>
    <message id="exaltation_forge_fusion_convergence_fusion_checkbox_info">
        <source>Convergence fusion combines two objects of the same tier but of any type of the same classification.</source>
        <translation>Convergence fusion combines two objects of the same tier but of any type of the same classification.</translation>
    </message>
    <message id="exaltation_forge_fusion_not_item_to_select_hover_text">
        <source>You own no object that can be fused.</source>
        <translation>You own no object that can be fused.</translation>
    </message>
    <message id="exaltation_forge_fusion_select_item_hover_text">
        <source>Select the object whose tier you want to raise.</source>
        <translation>Select the object whose tier you want to raise.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_hover_text">
        <source>This object is used up by the fusion.</source>
        <translation>This object is used up by the fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_t0_destory_hover_text">
        <source>This tier-0 object is destroyed by the fusion.</source>
        <translation>This tier-0 object is destroyed by the fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_tier_loss_hover_text">
        <source>If the fusion fails, the object may lose a tier.</source>
        <translation>If the fusion fails, the object may lose a tier.</translation>
    </message>
    <message id="exaltation_forge_no_item_selected_hover_text">
        <source>No object is selected yet.</source>
        <translation>No object is selected yet.</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost_to_expensive_hover_text">
        <source>You do not have enough dust for this fusion.</source>
        <translation>You do not have enough dust for this fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost_hover_text">
        <source>The dust this fusion costs.</source>
        <translation>The dust this fusion costs.</translation>
    </message>
    <message id="exaltation_forge_fusion_success_chance">
        <source>Success: %1%</source>
        <translation>Success: %1%</translation>
    </message>
    <message id="exaltation_forge_fusion_success_chance_improvement">
        <source>One exalted core raises the success chance.</source>
        <translation>One exalted core raises the success chance.</translation>
    </message>
    <message id="exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text">
        <source>Use the normal success chance.</source>
        <translation>Use the normal success chance.</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_success_chance_hover_text">
        <source>Pay one exalted core for a higher success chance.</source>
        <translation>Pay one exalted core for a higher success chance.</translation>
    </message>
    <message id="exaltation_forge_fusion_tier_loss">
        <source>Tier loss: %1%</source>
        <translation>Tier loss: %1%</translation>
    </message>
    <message id="exaltation_forge_fusion_improved_tier_loss">
        <source>Tier loss: %1%</source>
        <translation>Tier loss: %1%</translation>
    </message>
    <message id="exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text">
        <source>Use the normal tier loss chance.</source>
        <translation>Use the normal tier loss chance.</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_loss_chance_hover_text">
        <source>Pay one exalted core for a smaller tier loss chance.</source>
        <translation>Pay one exalted core for a smaller tier loss chance.</translation>
    </message>
    <message id="exaltation_forge_fusion_need_to_select_items_hover_text">
        <source>Select an object and a resource object first.</source>
        <translation>Select an object and a resource object first.</translation>
    </message>
    <message id="exaltation_forge_fusion_not_enough_resources_hover_text">
        <source>You do not have the resources for this fusion.</source>
        <translation>You do not have the resources for this fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_perform_fusion_hover_text">
        <source>Start the fusion.</source>
        <translation>Start the fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_fusion">
        <source>A fusion tries to raise the tier of an object by one.</source>
        <translation>A fusion tries to raise the tier of an object by one.</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_fusion_additional">
        <source>A second object of the same group is used up.</source>
        <translation>A second object of the same group is used up.</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_convergence_fusion">
        <source>A convergence fusion raises the tier of an object by one.</source>
        <translation>A convergence fusion raises the tier of an object by one.</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_convergence_fusion_additional">
        <source>It uses up an object of the same tier and classification.</source>
        <translation>It uses up an object of the same tier and classification.</translation>
    </message>
    <message id="exaltation_forge_fusion_convergence_success_rate">
        <source>A convergence fusion always succeeds.</source>
        <translation>A convergence fusion always succeeds.</translation>
    </message>
    <message id="exaltation_forge_fusion_convergence_no_bonus_effects">
        <source>A convergence fusion has no bonus effects.</source>
        <translation>A convergence fusion has no bonus effects.</translation>
    </message>
    <message id="exaltation_forge_fusion_convergence_restriction_classification">
        <source>Only objects of the highest classification take part.</source>
        <translation>Only objects of the highest classification take part.</translation>
    </message>
    <message id="exaltation_forge_what_are_upgrade_categories_for">
        <source>Classifications decide which objects can be fused.</source>
        <translation>Classifications decide which objects can be fused.</translation>
    </message>
    <message id="exaltation_forge_what_are_upgrade_categories_for_additional">
        <source>A higher classification allows higher tiers.</source>
        <translation>A higher classification allows higher tiers.</translation>
    </message>
    <message id="exaltation_forge_fusion_why_use_cores">
        <source>Exalted cores improve your chances.</source>
        <translation>Exalted cores improve your chances.</translation>
    </message>
    <message id="exaltation_forge_fusion_why_use_cores_additional">
        <source>Each improvement costs one exalted core.</source>
        <translation>Each improvement costs one exalted core.</translation>
    </message>
    <message id="exaltation_forge_what_are_tiers_for">
        <source>Each tier adds a bonus to the object.</source>
        <translation>Each tier adds a bonus to the object.</translation>
    </message>
    <message id="exaltation_forge_what_are_tiers_for_additional">
        <source>The bonus grows with the tier.</source>
        <translation>The bonus grows with the tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_items_caption">
        <source>Select Objects to Transfer</source>
        <translation>Select Objects to Transfer</translation>
    </message>
    <message id="exaltation_forge_transfer_requirements_caption">
        <source>Transfer Requirements</source>
        <translation>Transfer Requirements</translation>
    </message>
    <message id="exaltation_forge_convergence_transfer_requirements_caption">
        <source>Convergence Transfer Requirements</source>
        <translation>Convergence Transfer Requirements</translation>
    </message>
    <message id="exaltation_forge_select_transfer_no_source_item_to_select_hover_area">
        <source>You own no object whose tier can be transferred.</source>
        <translation>You own no object whose tier can be transferred.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_source_item_hover_area">
        <source>Select the object whose tier you want to transfer.</source>
        <translation>Select the object whose tier you want to transfer.</translation>
    </message>
    <message id="exaltation_forge_transfer_convergence_transfer_checkbox_info">
        <source>A convergence transfer keeps the full tier.</source>
        <translation>A convergence transfer keeps the full tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_not_source_item_select_hover_area">
        <source>Select a source object first.</source>
        <translation>Select a source object first.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_not_target_item_to_select_hover_area">
        <source>You own no object that can receive this tier.</source>
        <translation>You own no object that can receive this tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_target_item_hover_area">
        <source>Select the object that receives the tier.</source>
        <translation>Select the object that receives the tier.</translation>
    </message>
    <message id="exaltation_forge_selected_source_transfer_object_hover_area">
        <source>%1 gives up its tier.</source>
        <translation>%1 gives up its tier.</translation>
    </message>
    <message id="exaltation_forge_transfe_dust_cost_to_expensive_hover_text">
        <source>You do not have enough dust for this transfer.</source>
        <translation>You do not have enough dust for this transfer.</translation>
    </message>
    <message id="exaltation_forge_transfe_dust_cost_to_expensive_hover_text_plural">
        <source>You do not have enough dust for this transfer.</source>
        <translation>You do not have enough dust for this transfer.</translation>
    </message>
    <message id="exaltation_forge_transfer_dust_costs_hover_area">
        <source>The dust this transfer costs.</source>
        <translation>The dust this transfer costs.</translation>
    </message>
    <message id="exaltation_forge_transfer_dust_costs_hover_area_plural">
        <source>The dust this transfer costs.</source>
        <translation>The dust this transfer costs.</translation>
    </message>
    <message id="exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text">
        <source>You need %1 exalted core for this transfer.</source>
        <translation>You need %1 exalted core for this transfer.</translation>
    </message>
    <message id="exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text_plural">
        <source>You need %1 exalted cores for this transfer.</source>
        <translation>You need %1 exalted cores for this transfer.</translation>
    </message>
    <message id="exaltation_forge_transfer_exalted_core_costs_hover_area">
        <source>This transfer costs %1 exalted core.</source>
        <translation>This transfer costs %1 exalted core.</translation>
    </message>
    <message id="exaltation_forge_transfer_exalted_core_costs_hover_area_plural">
        <source>This transfer costs %1 exalted cores.</source>
        <translation>This transfer costs %1 exalted cores.</translation>
    </message>
    <message id="exaltation_forge_select_source_and_target_transfer_objects_hover_area">
        <source>Select a source and a target object first.</source>
        <translation>Select a source and a target object first.</translation>
    </message>
    <message id="exaltation_forge_transfer_resources_need_objects_hover_area">
        <source>You do not have the resources for this transfer.</source>
        <translation>You do not have the resources for this transfer.</translation>
    </message>
    <message id="exaltation_forge_request_transfer_hover_area">
        <source>Start the transfer.</source>
        <translation>Start the transfer.</translation>
    </message>
    <message id="exaltation_forge_transfer_what_is_transfer">
        <source>A transfer moves the tier of one object to another, one tier lower.</source>
        <translation>A transfer moves the tier of one object to another, one tier lower.</translation>
    </message>
    <message id="exaltation_forge_transfer_what_is_convergence_transfer">
        <source>A convergence transfer moves the full tier to an object of the same classification.</source>
        <translation>A convergence transfer moves the full tier to an object of the same classification.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust">
        <source>Dust to Slivers</source>
        <translation>Dust to Slivers</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_action">
        <source>Get %1 slivers</source>
        <translation>Get %1 slivers</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_panel_hover">
        <source>Turn dust into slivers.</source>
        <translation>Turn dust into slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_button_hover">
        <source>Convert %1 dust into %2 slivers.</source>
        <translation>Convert %1 dust into %2 slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_button_missing_resources_hover">
        <source>You do not have enough dust.</source>
        <translation>You do not have enough dust.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers">
        <source>Slivers to Core</source>
        <translation>Slivers to Core</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_action">
        <source>Get %1 exalted core</source>
        <translation>Get %1 exalted core</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_panel_hover">
        <source>Turn slivers into an exalted core.</source>
        <translation>Turn slivers into an exalted core.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_button_hover">
        <source>Convert %1 slivers into an exalted core.</source>
        <translation>Convert %1 slivers into an exalted core.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_button_missing_resources_hover">
        <source>You do not have enough slivers.</source>
        <translation>You do not have enough slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit">
        <source>Dust Limit</source>
        <translation>Dust Limit</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_action">
        <source>Raise the limit from %1 to %2</source>
        <translation>Raise the limit from %1 to %2</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_maximum_action">
        <source>Your dust limit is at its maximum.</source>
        <translation>Your dust limit is at its maximum.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_panel_hover">
        <source>Your dust limit is %1.</source>
        <translation>Your dust limit is %1.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_button_hover">
        <source>Pay %1 dust to raise the limit from %2 to %3.</source>
        <translation>Pay %1 dust to raise the limit from %2 to %3.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover">
        <source>You do not have enough dust.</source>
        <translation>You do not have enough dust.</translation>
    </message>
    <message id="exaltation_result_fusion_caption">
        <source>Fusion Result</source>
        <translation>Fusion Result</translation>
    </message>
    <message id="exaltation_result_convergence_fusion_caption">
        <source>Convergence Fusion Result</source>
        <translation>Convergence Fusion Result</translation>
    </message>
    <message id="exaltation_result_transfer_caption">
        <source>Transfer Result</source>
        <translation>Transfer Result</translation>
    </message>
    <message id="exaltation_result_convergence_transfer_caption">
        <source>Convergence Transfer Result</source>
        <translation>Convergence Transfer Result</translation>
    </message>
    <message id="exaltation_result_fusion_result_success">
        <source>The fusion succeeded.</source>
        <translation>The fusion succeeded.</translation>
    </message>
    <message id="exaltation_result_fusion_result_fail">
        <source>The fusion failed.</source>
        <translation>The fusion failed.</translation>
    </message>
    <message id="exaltation_result_transfer_result">
        <source>The transfer succeeded.</source>
        <translation>The transfer succeeded.</translation>
    </message>
    <message id="exaltation_result_bonus_no_dust_cost">
        <source>Bonus: the %1 dust were not spent.</source>
        <translation>Bonus: the %1 dust were not spent.</translation>
    </message>
    <message id="exaltation_result_bonus_no_core_cost_singular">
        <source>Bonus: the exalted core was not spent.</source>
        <translation>Bonus: the exalted core was not spent.</translation>
    </message>
    <message id="exaltation_result_bonus_no_core_cost_plural">
        <source>Bonus: the %1 exalted cores were not spent.</source>
        <translation>Bonus: the %1 exalted cores were not spent.</translation>
    </message>
    <message id="exaltation_result_bonus_no_gold_cost">
        <source>Bonus: the %1 gold were not spent.</source>
        <translation>Bonus: the %1 gold were not spent.</translation>
    </message>
    <message id="exaltation_result_bonus_downgrade_resource_object">
        <source>Bonus: the resource object only lost a tier.</source>
        <translation>Bonus: the resource object only lost a tier.</translation>
    </message>
    <message id="exaltation_result_bonus_keep_resource_object">
        <source>Bonus: the resource object was kept.</source>
        <translation>Bonus: the resource object was kept.</translation>
    </message>
    <message id="exaltation_result_bonus_upgrade_resource_object">
        <source>Bonus: the resource object gained a tier.</source>
        <translation>Bonus: the resource object gained a tier.</translation>
    </message>
    <message id="exaltation_result_bonus_upgrade_double_upgrade">
        <source>Bonus: the object gained two tiers.</source>
        <translation>Bonus: the object gained two tiers.</translation>
    </message>
    <message id="exaltation_result_bonus_tier_loss_prevention_triggered_tier0">
        <source>Bonus: the object was not destroyed.</source>
        <translation>Bonus: the object was not destroyed.</translation>
    </message>
    <message id="exaltation_result_bonus_tier_loss_prevention_triggered">
        <source>Bonus: the object kept its tier.</source>
        <translation>Bonus: the object kept its tier.</translation>
    </message>
    <message id="exaltation_result_bonus_backfill_dust">
        <source>Bonus: dust was given back.</source>
        <translation>Bonus: dust was given back.</translation>
    </message>
    <message id="exaltation_forge_fusion_tab_caption">
        <source>Fusion</source>
        <translation>Fusion</translation>
    </message>
    <message id="exaltation_forge_transfer_tab_caption">
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="exaltation_forge_conversion_tab_caption">
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message id="exaltation_forge_convergence_fusion_action_history_caption">
        <source>Convergence Fusion</source>
        <translation>Convergence Fusion</translation>
    </message>
    <message id="exaltation_forge_convergence_transfer_action_history_caption">
        <source>Convergence Transfer</source>
        <translation>Convergence Transfer</translation>
    </message>
    <message id="buttonbar_social_open_tooltip">
        <source>Open the social dialog</source>
        <translation>Open the social dialog</translation>
    </message>
    <message id="buttonbar_lenshelp_social">
        <source>Opens the social dialog with your friends and their news.</source>
        <translation>Opens the social dialog with your friends and their news.</translation>
    </message>
    <message id="buttonbar_lenshelp_tooltip">
        <source>Lens help</source>
        <translation>Lens help</translation>
    </message>
    <message id="buttonbar_lenshelp_lenshelp">
        <source>Turns on the lens help: point at any part of the game window to learn what it does.</source>
        <translation>Turns on the lens help: point at any part of the game window to learn what it does.</translation>
    </message>
    <message id="buttonbar_highscores_open_tooltip">
        <source>Open the highscores</source>
        <translation>Open the highscores</translation>
    </message>
    <message id="buttonbar_lenshelp_highscores">
        <source>Opens the highscores of the worlds.</source>
        <translation>Opens the highscores of the worlds.</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_skills">
        <source>Skills</source>
        <translation>Skills</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_battle">
        <source>Battle List</source>
        <translation>Battle List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_party">
        <source>Party List</source>
        <translation>Party List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_vip">
        <source>VIP List</source>
        <translation>VIP List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_spells">
        <source>Spell List</source>
        <translation>Spell List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_skill_wheel_dialog">
        <source>Skill Wheel</source>
        <translation>Skill Wheel</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_quests">
        <source>Quest Log</source>
        <translation>Quest Log</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_questtracker">
        <source>Quest Tracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_unjustified">
        <source>Unjustified Points</source>
        <translation>Unjustified Points</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_prey">
        <source>Prey Dialog</source>
        <translation>Prey Dialog</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_preywidget">
        <source>Prey Widget</source>
        <translation>Prey Widget</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_dailyreward">
        <source>Reward Wall</source>
        <translation>Reward Wall</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_analytics">
        <source>Analytics Selector</source>
        <translation>Analytics Selector</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_compendium">
        <source>Compendium</source>
        <translation>Compendium</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_cyclopedia">
        <source>Cyclopedia</source>
        <translation>Cyclopedia</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bosstiary_dialog">
        <source>Bosstiary</source>
        <translation>Bosstiary</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bossslots_dialog">
        <source>Boss Slots</source>
        <translation>Boss Slots</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bosstiarytracker">
        <source>Bosstiary Tracker</source>
        <translation>Bosstiary Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bestiarytracker">
        <source>Bestiary Tracker</source>
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_imbuement_tracker_widget">
        <source>Imbuement Tracker</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_exaltation_forge_dialog">
        <source>Exaltation Forge</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_social">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_lenshelp">
        <source>Lens Help</source>
        <translation>Lens Help</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_highscores">
        <source>Highscores</source>
        <translation>Highscores</translation>
    </message>
    <message id="premium_feature_areas">
        <source>Visit all areas of the world</source>
        <translation>Visit all areas of the world</translation>
    </message>
    <message id="premium_feature_offlinetraining">
        <source>Train your skills while offline</source>
        <translation>Train your skills while offline</translation>
    </message>
    <message id="premium_feature_spells">
        <source>Learn premium spells</source>
        <translation>Learn premium spells</translation>
    </message>
    <message id="premium_feature_travel_by_boat">
        <source>Travel by boat</source>
        <translation>Travel by boat</translation>
    </message>
    <message id="premium_feature_mounts">
        <source>Ride mounts</source>
        <translation>Ride mounts</translation>
    </message>
    <message id="premium_feature_outfits">
        <source>Wear premium outfits</source>
        <translation>Wear premium outfits</translation>
    </message>
    <message id="premium_feature_xp_boost">
        <source>Buy experience boosts</source>
        <translation>Buy experience boosts</translation>
    </message>
    <message id="premium_feature_death_penalty">
        <source>Lose less when you die</source>
        <translation>Lose less when you die</translation>
    </message>
    <message id="premium_feature_market">
        <source>Trade on the market</source>
        <translation>Trade on the market</translation>
    </message>
    <message id="premium_feature_house">
        <source>Rent a house</source>
        <translation>Rent a house</translation>
    </message>
    <message id="premium_feature_large_vip_list">
        <source>Keep a larger VIP list</source>
        <translation>Keep a larger VIP list</translation>
    </message>
    <message id="premium_feature_depot">
        <source>Store more in your depot</source>
        <translation>Store more in your depot</translation>
    </message>
    <message id="premium_feature_private_chat">
        <source>Open private chat channels</source>
        <translation>Open private chat channels</translation>
    </message>
    <message id="premium_feature_promotion">
        <source>Get your vocation's promotion</source>
        <translation>Get your vocation's promotion</translation>
    </message>
    <message id="premium_feature_arena">
        <source>Fight in the arena</source>
        <translation>Fight in the arena</translation>
    </message>
    <message id="premium_feature_prey_slots">
        <source>Use an extra prey slot</source>
        <translation>Use an extra prey slot</translation>
    </message>
    <message id="premium_feature_imbuing">
        <source>Imbue your equipment</source>
        <translation>Imbue your equipment</translation>
    </message>
    <message id="premium_feature_daily_reward">
        <source>Collect better daily rewards</source>
        <translation>Collect better daily rewards</translation>
    </message>
    <message id="premium_feature_analysers">
        <source>Use all hunting analysers</source>
        <translation>Use all hunting analysers</translation>
    </message>
    <message id="premium_all_quests">
        <source>Take part in all quests</source>
        <translation>Take part in all quests</translation>
    </message>
    <message id="premium_no_login_queue">
        <source>Log in without a queue</source>
        <translation>Log in without a queue</translation>
    </message>
    <message id="premium_powerful_summons">
        <source>Summon more powerful creatures</source>
        <translation>Summon more powerful creatures</translation>
    </message>
    <message id="premium_guild_management">
        <source>Lead a guild</source>
        <translation>Lead a guild</translation>
    </message>
    <message id="premium_outfit_addons">
        <source>Wear outfit addons</source>
        <translation>Wear outfit addons</translation>
    </message>
    <message id="premium_premium_only_worlds">
        <source>Play on premium worlds</source>
        <translation>Play on premium worlds</translation>
    </message>
    <message id="premium_regenerate_faster">
        <source>Regenerate faster</source>
        <translation>Regenerate faster</translation>
    </message>
    <message id="premium_loyalty_system">
        <source>Earn loyalty bonuses</source>
        <translation>Earn loyalty bonuses</translation>
    </message>
    <message id="premium_track_more_items">
        <source>Track more items</source>
        <translation>Track more items</translation>
    </message>
    <message id="premium_more_soul_points">
        <source>Hold more soul points</source>
        <translation>Hold more soul points</translation>
    </message>
    <message id="premium_more_vip_groups">
        <source>Create more VIP groups</source>
        <translation>Create more VIP groups</translation>
    </message>
    <message id="premium_track_more_quests">
        <source>Track more quests</source>
        <translation>Track more quests</translation>
    </message>
    <message id="premium_refined_quick_loot">
        <source>Use refined quick looting</source>
        <translation>Use refined quick looting</translation>
    </message>
    <message id="premium_more_charms">
        <source>Unlock more charms</source>
        <translation>Unlock more charms</translation>
    </message>
    <message id="premium_stash">
        <source>Use the supply stash</source>
        <translation>Use the supply stash</translation>
    </message>
    <message id="premium_party_list">
        <source>Use the party list</source>
        <translation>Use the party list</translation>
    </message>
    <message id="premium_secondary_battle_lists">
        <source>Open secondary battle lists</source>
        <translation>Open secondary battle lists</translation>
    </message>
    <message id="premium_prey_hunting_task_slots">
        <source>Use more hunting task slots</source>
        <translation>Use more hunting task slots</translation>
    </message>
    <message id="premium_use_team_finder">
        <source>Use the team finder</source>
        <translation>Use the team finder</translation>
    </message>
    <message id="premium_use_skill_wheel">
        <source>Use the skill wheel</source>
        <translation>Use the skill wheel</translation>
    </message>
    <message id="market_category_armors">
        <source>Armors</source>
        <translation>Armors</translation>
    </message>
    <message id="market_category_amulets">
        <source>Amulets</source>
        <translation>Amulets</translation>
    </message>
    <message id="market_category_boots">
        <source>Boots</source>
        <translation>Boots</translation>
    </message>
    <message id="market_category_containers">
        <source>Containers</source>
        <translation>Containers</translation>
    </message>
    <message id="market_category_decoration">
        <source>Decoration</source>
        <translation>Decoration</translation>
    </message>
    <message id="market_category_food">
        <source>Food</source>
        <translation>Food</translation>
    </message>
    <message id="market_category_helmets">
        <source>Helmets and Hats</source>
        <translation>Helmets and Hats</translation>
    </message>
    <message id="market_category_legs">
        <source>Legs</source>
        <translation>Legs</translation>
    </message>
    <message id="market_category_others">
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message id="market_category_potions">
        <source>Potions</source>
        <translation>Potions</translation>
    </message>
    <message id="market_category_rings">
        <source>Rings</source>
        <translation>Rings</translation>
    </message>
    <message id="market_category_runes">
        <source>Runes</source>
        <translation>Runes</translation>
    </message>
    <message id="market_category_shields">
        <source>Shields</source>
        <translation>Shields</translation>
    </message>
    <message id="market_category_tools">
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message id="market_category_valuables">
        <source>Valuables</source>
        <translation>Valuables</translation>
    </message>
    <message id="market_category_ammo">
        <source>Ammunition</source>
        <translation>Ammunition</translation>
    </message>
    <message id="market_category_axes">
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message id="market_category_clubs">
        <source>Clubs</source>
        <translation>Clubs</translation>
    </message>
    <message id="market_category_distanceweapons">
        <source>Distance Weapons</source>
        <translation>Distance Weapons</translation>
    </message>
    <message id="market_category_swords">
        <source>Swords</source>
        <translation>Swords</translation>
    </message>
    <message id="market_category_wands">
        <source>Wands and Rods</source>
        <translation>Wands and Rods</translation>
    </message>
    <message id="market_category_premiumscrolls">
        <source>Premium Scrolls</source>
        <translation>Premium Scrolls</translation>
    </message>
    <message id="market_category_zarnocoins">
        <source>Zarno Coins</source>
        <translation>Zarno Coins</translation>
    </message>
    <message id="market_category_creature_products">
        <source>Creature Products</source>
        <translation>Creature Products</translation>
    </message>
    <message id="market_category_quiver">
        <source>Quivers</source>
        <translation>Quivers</translation>
    </message>
    <message id="market_category_unsorted">
        <source>Unsorted</source>
        <translation>Unsorted</translation>
    </message>
    <message id="market_category_all_weapons">
        <source>All Weapons</source>
        <translation>All Weapons</translation>
    </message>
    <message id="market_category_gold">
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message id="market_category_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="market_category_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="market_category_unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="spelllist_label_spell_group">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="spelllist_label_spell_type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="spelllist_label_damage_type">
        <source>Damage Type</source>
        <translation>Damage Type</translation>
    </message>
    <message id="spelllist_label_spell_min_level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="spelllist_label_spell_premium">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="spelllist_only_current_vocation">
        <source>Only my vocation</source>
        <translation>Only my vocation</translation>
    </message>
    <message id="spelllist_only_current_level">
        <source>Only my level</source>
        <translation>Only my level</translation>
    </message>
    <message id="spelllist_show_only_known_spells">
        <source>Only known spells</source>
        <translation>Only known spells</translation>
    </message>
    <message id="spelllist_all_vocations">
        <source>All vocations</source>
        <translation>All vocations</translation>
    </message>
    <message id="spelllist_all_spell_groups">
        <source>All spell groups</source>
        <translation>All spell groups</translation>
    </message>
    <message id="spelllist_premium_only">
        <source>Premium spells</source>
        <translation>Premium spells</translation>
    </message>
    <message id="spelllist_free_account">
        <source>Free account spells</source>
        <translation>Free account spells</translation>
    </message>
    <message id="optionsmenu_controlscheme_classic">
        <source>Traditional Mouse</source>
        <translation>Traditional Mouse</translation>
    </message>
    <message id="optionsmenu_controlscheme_legacy">
        <source>Standard Mouse</source>
        <translation>Standard Mouse</translation>
    </message>
    <message id="optionsmenu_controlscheme_leftsmartclick">
        <source>Left-Click Actions</source>
        <translation>Left-Click Actions</translation>
    </message>
    <message id="optionsmenu_lootscheme_right">
        <source>Loot: Right</source>
        <translation>Loot: Right</translation>
    </message>
    <message id="optionsmenu_lootscheme_shift_right">
        <source>Loot: Shift+Right</source>
        <translation>Loot: Shift+Right</translation>
    </message>
    <message id="optionsmenu_lootscheme_left">
        <source>Loot: Left</source>
        <translation>Loot: Left</translation>
    </message>
    <message id="hotkey_use_object">
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message id="hotkey_use_object_on_yourself">
        <source>Use on Yourself</source>
        <translation>Use on Yourself</translation>
    </message>
    <message id="hotkey_use_object_on_target">
        <source>Use on Target</source>
        <translation>Use on Target</translation>
    </message>
    <message id="hotkey_use_object_with_crosshair">
        <source>Use with Crosshair</source>
        <translation>Use with Crosshair</translation>
    </message>
    <message id="hotkey_equip_object">
        <source>Equip</source>
        <translation>Equip</translation>
    </message>
    <message id="actionbar_contextmenu_edit">
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
    <message id="actionbar_contextmenu_assign">
        <source>Assign %1</source>
        <translation>Assign %1</translation>
    </message>
    <message id="actionbar_contextmenu_spell">
        <source>Spell</source>
        <translation>Spell</translation>
    </message>
    <message id="actionbar_contextmenu_object">
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message id="actionbar_contextmenu_text">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="add_hokey_preset_caption">
        <source>Add Preset</source>
        <translation>Add Preset</translation>
    </message>
    <message id="new_hokey_preset_name">
        <source>Enter a name for the new preset.</source>
        <translation>Enter a name for the new preset.</translation>
    </message>
    <message id="copy_hokey_preset_caption">
        <source>Copy Preset</source>
        <translation>Copy Preset</translation>
    </message>
    <message id="rename_hokey_preset_caption">
        <source>Rename Preset</source>
        <translation>Rename Preset</translation>
    </message>
    <message id="rename_hokey_preset_text">
        <source>Enter a new name for the preset.</source>
        <translation>Enter a new name for the preset.</translation>
    </message>
    <message id="partyhunt_loot_type_leader">
        <source>Leader</source>
        <translation>Leader</translation>
    </message>
    <message id="partyhunt_loot_type_market">
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message id="partyhunt_set_loot_type_market">
        <source>Value Loot at Market Prices</source>
        <translation>Value Loot at Market Prices</translation>
    </message>
    <message id="partyhunt_set_loot_type_leader">
        <source>Value Loot at Leader Prices</source>
        <translation>Value Loot at Leader Prices</translation>
    </message>
    <message id="life_leech_tooltip">
        <source>You gain %1% of the damage you deal as hit points.</source>
        <translation>You gain %1% of the damage you deal as hit points.</translation>
    </message>
    <message id="mana_leech_tooltip">
        <source>You gain %1% of the damage you deal as mana.</source>
        <translation>You gain %1% of the damage you deal as mana.</translation>
    </message>
    <message id="onslaught_tooltip">
        <source>Chance of %1% to deal 60% more damage with an attack.</source>
        <translation>Chance of %1% to deal 60% more damage with an attack.</translation>
    </message>
    <message id="ruse_tooltip">
        <source>Chance of %1% to dodge an attack.</source>
        <translation>Chance of %1% to dodge an attack.</translation>
    </message>
    <message id="momentum_tooltip">
        <source>Chance of %1% to shorten your spell cooldowns when they run.</source>
        <translation>Chance of %1% to shorten your spell cooldowns when they run.</translation>
    </message>
    <message id="transcendence_tooltip">
        <source>Chance of %1% to take on your avatar's form for a moment.</source>
        <translation>Chance of %1% to take on your avatar's form for a moment.</translation>
    </message>
    <message id="spelllist_tooltip_spell_group">
        <source>The spell group shares its cooldown among all its spells.</source>
        <translation>The spell group shares its cooldown among all its spells.</translation>
    </message>
    <message id="spelllist_tooltip_spell_cooldown">
        <source>The time until you can cast this spell again, and until its group can cast again.</source>
        <translation>The time until you can cast this spell again, and until its group can cast again.</translation>
    </message>
    <message id="spelllist_tooltip_spell_mana_soulpoints">
        <source>The mana and soul points this spell costs.</source>
        <translation>The mana and soul points this spell costs.</translation>
    </message>
    <message id="currency_view_gold_tooltip">
        <source>Gold coins</source>
        <translation>Gold coins</translation>
    </message>
    <message id="cyclopedia_analytics_lenshelp_caption">
        <source>Analytics Selector</source>
        <translation>Analytics Selector</translation>
    </message>
    <message id="cyclopedia_analytics_lenshelp">
        <source>Opens and closes the hunting analysers. Each button shows whether its analyser is open.</source>
        <translation>Opens and closes the hunting analysers. Each button shows whether its analyser is open.</translation>
    </message>
    <message id="cyclopedia_analytics_caption">
        <source>Analytics Selector</source>
        <translation>Analytics Selector</translation>
    </message>
    <message id="cyclopedia_open_hunting_session_analyser">
        <source>Hunting Session Analyser</source>
        <translation>Hunting Session Analyser</translation>
    </message>
    <message id="cyclopedia_open_loot_analyser">
        <source>Loot Analyser</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="cyclopedia_open_waste_analyser">
        <source>Supply Analyser</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="cyclopedia_open_impact_analyser">
        <source>Impact Analyser</source>
        <translation>Impact Analyser</translation>
    </message>
    <message id="cyclopedia_open_damageinput_analyser">
        <source>Input Analyser</source>
        <translation>Input Analyser</translation>
    </message>
    <message id="cyclopedia_open_progress_analyser">
        <source>XP Analyser</source>
        <translation>XP Analyser</translation>
    </message>
    <message id="cyclopedia_open_loot_tracker">
        <source>Drop Tracker</source>
        <translation>Drop Tracker</translation>
    </message>
    <message id="cyclopedia_open_party_hunt_analyser">
        <source>Party Hunt Analyser</source>
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="cyclopedia_open_boss_tracker">
        <source>Boss Cooldowns</source>
        <translation>Boss Cooldowns</translation>
    </message>
    <message id="cyclopedia_hunting_analyser_premium_only">
        <source>The Hunting Session Analyser is available to Premium players only.</source>
        <translation>The Hunting Session Analyser is available to Premium players only.</translation>
    </message>
    <message id="edit_text_writable">
        <source>You can write on this object.</source>
        <translation>You can write on this object.</translation>
    </message>
    <message id="edit_text_unwritable">
        <source>Nothing is written on this object.</source>
        <translation>Nothing is written on this object.</translation>
    </message>
    <message id="edit_text_no_author">
        <source>You read the following:</source>
        <translation>You read the following:</translation>
    </message>
    <message id="edit_text_name_only">
        <source>%1 wrote the following:</source>
        <translation>%1 wrote the following:</translation>
    </message>
    <message id="edit_text_name_plus_date">
        <source>%1 wrote the following on %2:</source>
        <translation>%1 wrote the following on %2:</translation>
    </message>
    <message id="edit_text_enter_new_text">
        <source>Enter a new text:</source>
        <translation>Enter a new text:</translation>
    </message>
    <message id="edit_text_caption">
        <source>Edit Text</source>
        <translation>Edit Text</translation>
    </message>
    <message id="edit_text_show_text">
        <source>Show Text</source>
        <translation>Show Text</translation>
    </message>
    <message id="edit_text_edit_list">
        <source>Edit List</source>
        <translation>Edit List</translation>
    </message>
    <message id="edit_text_one_per_line">
        <source>Enter one name per line.</source>
        <translation>Enter one name per line.</translation>
    </message>
    <message id="edit_phishing_warning">
        <source>Be careful: this letter was written by another player. Never hand out your password or account data, whatever the letter promises.</source>
        <translation>Be careful: this letter was written by another player. Never hand out your password or account data, whatever the letter promises.</translation>
    </message>
    <message id="edit_recently_traded_warning">
        <source>This object was traded recently. Check carefully what it says before you rely on it.</source>
        <translation>This object was traded recently. Check carefully what it says before you rely on it.</translation>
    </message>
    <message id="battlelist_rename">
        <source>Rename Battle List</source>
        <translation>Rename Battle List</translation>
    </message>
    <message id="battlelist_rename_text">
        <source>Enter a new name for this battle list:</source>
        <translation>Enter a new name for this battle list:</translation>
    </message>
    <message id="battlelist_open_secondary">
        <source>Open a secondary battle list</source>
        <translation>Open a secondary battle list</translation>
    </message>
    <message id="battlelist_make_primary">
        <source>Make this the primary battle list</source>
        <translation>Make this the primary battle list</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_ascending">
        <source>Sort by display time ascending</source>
        <translation>Sort by display time ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_descending">
        <source>Sort by display time descending</source>
        <translation>Sort by display time descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_ascending">
        <source>Sort by distance ascending</source>
        <translation>Sort by distance ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_descending">
        <source>Sort by distance descending</source>
        <translation>Sort by distance descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_ascending">
        <source>Sort by hit points ascending</source>
        <translation>Sort by hit points ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_descending">
        <source>Sort by hit points descending</source>
        <translation>Sort by hit points descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_ascending">
        <source>Sort by name ascending</source>
        <translation>Sort by name ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_descending">
        <source>Sort by name descending</source>
        <translation>Sort by name descending</translation>
    </message>
    <message id="battlelist_configure_tooltip">
        <source>Configure the battle list</source>
        <translation>Configure the battle list</translation>
    </message>
    <message id="battlelist_configure_menuentry_prefix_hide">
        <source>Hide %1</source>
        <translation>Hide %1</translation>
    </message>
    <message id="battlelist_configure_menuentry_prefix_show">
        <source>Show %1</source>
        <translation>Show %1</translation>
    </message>
    <message id="battlelist_configure_menuentry_players">
        <source>players</source>
        <translation>players</translation>
    </message>
    <message id="battlelist_configure_menuentry_knights">
        <source>knights</source>
        <translation>knights</translation>
    </message>
    <message id="battlelist_configure_menuentry_paladins">
        <source>paladins</source>
        <translation>paladins</translation>
    </message>
    <message id="battlelist_configure_menuentry_druids">
        <source>druids</source>
        <translation>druids</translation>
    </message>
    <message id="battlelist_configure_menuentry_sorcerers">
        <source>sorcerers</source>
        <translation>sorcerers</translation>
    </message>
    <message id="battlelist_configure_menuentry_npcs">
        <source>NPCs</source>
        <translation>NPCs</translation>
    </message>
    <message id="battlelist_configure_menuentry_monsters">
        <source>monsters</source>
        <translation>monsters</translation>
    </message>
    <message id="battlelist_configure_menuentry_non_skulled_players">
        <source>players without a skull</source>
        <translation>players without a skull</translation>
    </message>
    <message id="battlelist_configure_menuentry_party_members">
        <source>party members</source>
        <translation>party members</translation>
    </message>
    <message id="battlelist_configure_menuentry_player_summons">
        <source>summoned creatures</source>
        <translation>summoned creatures</translation>
    </message>
    <message id="battlelist_configure_menuentry_own_guild">
        <source>members of your guild</source>
        <translation>members of your guild</translation>
    </message>
    <message id="battlelist_lenshelp">
        <source>Lists the creatures in view. A click attacks or follows, a right click opens the creature's menu; the buttons above hide kinds of creatures, the menu sorts and renames the list.</source>
        <translation>Lists the creatures in view. A click attacks or follows, a right click opens the creature's menu; the buttons above hide kinds of creatures, the menu sorts and renames the list.</translation>
    </message>
    <message id="battlelist_party_lenshelp">
        <source>Lists the members of your party, also those out of view. Grey bars mean a member is too far away to share experience.</source>
        <translation>Lists the members of your party, also those out of view. Grey bars mean a member is too far away to share experience.</translation>
    </message>
    <message id="white_black_list_caption">
        <source>Ignore List</source>
        <translation>Ignore List</translation>
    </message>
    <message id="activate_blacklist_list">
        <source>Ignore the players on this list</source>
        <translation>Ignore the players on this list</translation>
    </message>
    <message id="blacklist_cpation">
        <source>Ignored players</source>
        <translation>Ignored players</translation>
    </message>
    <message id="ignore_permanently">
        <source>Ignore permanently</source>
        <translation>Ignore permanently</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="gloabl_blacklisting_settings">
        <source>Ignore for everybody</source>
        <translation>Ignore for everybody</translation>
    </message>
    <message id="ignore_yelling">
        <source>Yelling</source>
        <translation>Yelling</translation>
    </message>
    <message id="ignore_private_messages">
        <source>Private messages</source>
        <translation>Private messages</translation>
    </message>
    <message id="activate_whitelist_list">
        <source>Always hear the players on this list</source>
        <translation>Always hear the players on this list</translation>
    </message>
    <message id="whitelist_cpation">
        <source>Allowed players</source>
        <translation>Allowed players</translation>
    </message>
    <message id="allow_permanently">
        <source>Allow permanently</source>
        <translation>Allow permanently</translation>
    </message>
    <message id="gloabl_whitelisting_settings">
        <source>Always allow</source>
        <translation>Always allow</translation>
    </message>
    <message id="allow_vip_messages">
        <source>Messages of VIPs</source>
        <translation>Messages of VIPs</translation>
    </message>
    <message id="editminimapmark_caption">
        <source>Edit Mark</source>
        <translation>Edit Mark</translation>
    </message>
    <message id="editminimapmark_description">
        <source>Enter a short text for the mark on the map.</source>
        <translation>Enter a short text for the mark on the map.</translation>
    </message>
    <message id="editminimapmark_select_type">
        <source>Choose a symbol:</source>
        <translation>Choose a symbol:</translation>
    </message>
    <message id="gold_coin">
        <source>Gold Coin</source>
        <translation>Gold Coin</translation>
    </message>
    <message id="platinum_coin">
        <source>Platinum Coin</source>
        <translation>Platinum Coin</translation>
    </message>
    <message id="crystal_coin">
        <source>Crystal Coin</source>
        <translation>Crystal Coin</translation>
    </message>
    <message id="houses_my_houses_town_name">
        <source>My Houses</source>
        <translation>My Houses</translation>
    </message>
    <message id="houses_scheduled_for_renovation">
        <source>Scheduled for renovation</source>
        <translation>Scheduled for renovation</translation>
    </message>
    <message id="houses_state_auctioned">
        <source>Auctioned</source>
        <translation>Auctioned</translation>
    </message>
    <message id="houses_state_auctioned_no_bits">
        <source>(no bid yet)</source>
        <translation>(no bid yet)</translation>
    </message>
    <message id="houses_state_rented_by">
        <source>Rented by</source>
        <translation>Rented by</translation>
    </message>
    <message id="houses_state_unoccupied">
        <source>Unoccupied</source>
        <translation>Unoccupied</translation>
    </message>
    <message id="updating">
        <source>Updating...</source>
        <translation>Updating...</translation>
    </message>
    <message id="loottracker_itemdrop_notification">
        <source>Tracked loot: %1 from %2.</source>
        <translation>Tracked loot: %1 from %2.</translation>
    </message>
    <message id="augmentation_description_affected_area">
        <source>Larger area</source>
        <translation>Larger area</translation>
    </message>
    <message id="augmentation_description_boosted_effect">
        <source>Stronger effect</source>
        <translation>Stronger effect</translation>
    </message>
    <message id="augmentation_description_chain_length_plural">
        <source>+%1 chain targets</source>
        <translation>+%1 chain targets</translation>
    </message>
    <message id="augmentation_description_chain_length_singular">
        <source>+%1 chain target</source>
        <translation>+%1 chain target</translation>
    </message>
    <message id="augmentation_description_cooldown">
        <source>Cooldown %1 s</source>
        <translation>Cooldown %1 s</translation>
    </message>
    <message id="augmentation_description_critical_damage">
        <source>+%1% critical extra damage</source>
        <translation>+%1% critical extra damage</translation>
    </message>
    <message id="augmentation_description_critical_damage_short">
        <source>+%1% crit. damage</source>
        <translation>+%1% crit. damage</translation>
    </message>
    <message id="augmentation_description_duration">
        <source>Longer duration</source>
        <translation>Longer duration</translation>
    </message>
    <message id="augmentation_description_life_leech">
        <source>+%1% life leech</source>
        <translation>+%1% life leech</translation>
    </message>
    <message id="augmentation_description_mana_costs">
        <source>Mana cost %1</source>
        <translation>Mana cost %1</translation>
    </message>
    <message id="augmentation_description_mana_leech">
        <source>+%1% mana leech</source>
        <translation>+%1% mana leech</translation>
    </message>
    <message id="augmentation_description_mean_damage">
        <source>Higher base damage</source>
        <translation>Higher base damage</translation>
    </message>
    <message id="augmentation_description_mean_healing">
        <source>Higher base healing</source>
        <translation>Higher base healing</translation>
    </message>
    <message id="augmentation_description_sap_strength">
        <source>Stronger sapping</source>
        <translation>Stronger sapping</translation>
    </message>
    <message id="augmentation_description_secondary_group_cooldown">
        <source>%1 group cooldown %2 s</source>
        <translation>%1 group cooldown %2 s</translation>
    </message>
    <message id="augmentation_description_skill_increase">
        <source>+%2 %1 skill</source>
        <translation>+%2 %1 skill</translation>
    </message>
    <message id="connecting_and">
        <source> and </source>
        <translation> and </translation>
    </message>
    <message id="dodge">
        <source>Dodge</source>
        <translation>Dodge</translation>
    </message>
    <message id="mitigation_multiplier">
        <source>Mitigation Multiplier</source>
        <translation>Mitigation Multiplier</translation>
    </message>
    <message id="mitigation_multiplier_short">
        <source>Mitigation</source>
        <translation>Mitigation</translation>
    </message>
    <message id="perk_description_AugFocusSpells_special">
        <source>(both focus spells)</source>
        <translation>(both focus spells)</translation>
    </message>
    <message id="perk_description_AugSharpshooter_level1_special_long">
        <source>While active, hits land more often.</source>
        <translation>While active, hits land more often.</translation>
    </message>
    <message id="perk_description_AugSwiftFoot_level1_special_long">
        <source>; smaller speed penalty</source>
        <translation>; smaller speed penalty</translation>
    </message>
    <message id="perk_description_AugSwiftFoot_level2_special_long">
        <source>; no speed penalty</source>
        <translation>; no speed penalty</translation>
    </message>
    <message id="perk_description_AvatarOfVocation">
        <source>Take on your avatar form for %1 seconds: damage taken falls by %2 and critical hit chance rises by %3. Cooldown: %4 minutes.</source>
        <translation>Take on your avatar form for %1 seconds: damage taken falls by %2 and critical hit chance rises by %3. Cooldown: %4 minutes.</translation>
    </message>
    <message id="perk_description_BallisticMastery">
        <source>Ranged attacks gain +%1% critical extra damage and +%2% hit chance.</source>
        <translation>Ranged attacks gain +%1% critical extra damage and +%2% hit chance.</translation>
    </message>
    <message id="perk_description_BattleHealing">
        <source>Below %1% hit points, your healing spells restore %2% more.</source>
        <translation>Below %1% hit points, your healing spells restore %2% more.</translation>
    </message>
    <message id="perk_description_BattleInstinct">
        <source>With %1 or more enemies in reach you gain +%2 shielding for every enemy beyond %3, up to +%4.</source>
        <translation>With %1 or more enemies in reach you gain +%2 shielding for every enemy beyond %3, up to +%4.</translation>
    </message>
    <message id="perk_description_BeamMastery">
        <source>Beam spells: cooldown %1 s; %2 extra hit for every %3 targets in the line; +%4 damage; +%5 damage to the first target.</source>
        <translation>Beam spells: cooldown %1 s; %2 extra hit for every %3 targets in the line; +%4 damage; +%5 damage to the first target.</translation>
    </message>
    <message id="perk_description_BlessingOfTheGrove">
        <source>Your healing grows by %1 on targets above half health and by %2 on targets below.</source>
        <translation>Your healing grows by %1 on targets above half health and by %2 on targets below.</translation>
    </message>
    <message id="perk_description_CombatMastery">
        <source>+%1 defence while a shield is held and +%2 critical extra damage with two-handed weapons.</source>
        <translation>+%1 defence while a shield is held and +%2 critical extra damage with two-handed weapons.</translation>
    </message>
    <message id="perk_description_DivineEmpowerment">
        <source>Consecrates the ground beneath you. Cooldown: %1 s. Damage dealt while standing on it: +%2.</source>
        <translation>Consecrates the ground beneath you. Cooldown: %1 s. Damage dealt while standing on it: +%2.</translation>
    </message>
    <message id="perk_description_DivineGrenade">
        <source>Throws a charge of light that bursts a moment later. Cooldown: %1 s.</source>
        <translation>Throws a charge of light that bursts a moment later. Cooldown: %1 s.</translation>
    </message>
    <message id="perk_description_DrainBody">
        <source>Draining life also restores %1 of the amount as mana; draining mana restores %2 as hit points.</source>
        <translation>Draining life also restores %1 of the amount as mana; draining mana restores %2 as hit points.</translation>
    </message>
    <message id="perk_description_ExecutionersThrow">
        <source>Hurls your weapon at up to %1 targets for %2 of its damage, more against targets below %3% hit points. Cooldown: %4 s.</source>
        <translation>Hurls your weapon at up to %1 targets for %2 of its damage, more against targets below %3% hit points. Cooldown: %4 s.</translation>
    </message>
    <message id="perk_description_FocusMastery">
        <source>After a focus spell your next attack deals +%1% damage and +%2% critical extra damage.</source>
        <translation>After a focus spell your next attack deals +%1% damage and +%2% critical extra damage.</translation>
    </message>
    <message id="perk_description_GiftOfLife">
        <source>A deadly blow heals you by %1 of your hit points instead. The gift shields you for %2 seconds and returns after %3.</source>
        <translation>A deadly blow heals you by %1 of your hit points instead. The gift shields you for %2 seconds and returns after %3.</translation>
    </message>
    <message id="perk_description_HealingLink">
        <source>Healing a companion also heals you by %1% of that amount.</source>
        <translation>Healing a companion also heals you by %1% of that amount.</translation>
    </message>
    <message id="perk_description_PositionalTactics">
        <source>+%1 distance skill while no enemy stands next to you, +%2 shielding while one does, within %3 fields.</source>
        <translation>+%1 distance skill while no enemy stands next to you, +%2 shielding while one does, within %3 fields.</translation>
    </message>
    <message id="perk_description_RunicMastery">
        <source>Runes deal +%1% damage, heal +%2% more and recharge %3% faster.</source>
        <translation>Runes deal +%1% damage, heal +%2% more and recharge %3% faster.</translation>
    </message>
    <message id="perk_description_SkillBonusAxeClubSword">
        <source>Raises the axe, club and sword skills.</source>
        <translation>Raises the axe, club and sword skills.</translation>
    </message>
    <message id="perk_description_TwinBursts">
        <source>Both burst spells deal %1 more damage, shielding you for %2 seconds. Shared cooldown: %3 s.</source>
        <translation>Both burst spells deal %1 more damage, shielding you for %2 seconds. Shared cooldown: %3 s.</translation>
    </message>
    <message id="perk_description_VesselResonance">
        <source>Completing the three vessel tiles of this domain strengthens the gem socketed in its vessel.</source>
        <translation>Completing the three vessel tiles of this domain strengthens the gem socketed in its vessel.</translation>
    </message>
    <message id="perk_description_short_AvatarOfVocation">
        <source>Take on your avatar form for a short time.</source>
        <translation>Take on your avatar form for a short time.</translation>
    </message>
    <message id="perk_description_short_BeamMastery">
        <source>Stronger beam spells.</source>
        <translation>Stronger beam spells.</translation>
    </message>
    <message id="perk_description_short_BlessingOfTheGrove">
        <source>Stronger healing, by the target's health.</source>
        <translation>Stronger healing, by the target's health.</translation>
    </message>
    <message id="perk_description_short_CombatMastery">
        <source>Better defence and critical hits in melee.</source>
        <translation>Better defence and critical hits in melee.</translation>
    </message>
    <message id="perk_description_short_DivineEmpowerment">
        <source>Consecrated ground that raises your damage.</source>
        <translation>Consecrated ground that raises your damage.</translation>
    </message>
    <message id="perk_description_short_DivineGrenade">
        <source>A charge of light that bursts.</source>
        <translation>A charge of light that bursts.</translation>
    </message>
    <message id="perk_description_short_DrainBody">
        <source>Draining life and mana restores both.</source>
        <translation>Draining life and mana restores both.</translation>
    </message>
    <message id="perk_description_short_ExecutionersThrow">
        <source>Hurl your weapon at several targets.</source>
        <translation>Hurl your weapon at several targets.</translation>
    </message>
    <message id="perk_description_short_GiftOfLife">
        <source>Survive a deadly blow.</source>
        <translation>Survive a deadly blow.</translation>
    </message>
    <message id="perk_description_short_TwinBursts">
        <source>Stronger burst spells.</source>
        <translation>Stronger burst spells.</translation>
    </message>
    <message id="perk_name_AugFocusSpells">
        <source>Focus Spells</source>
        <translation>Focus Spells</translation>
    </message>
    <message id="perk_name_AvatarOfLight">
        <source>Avatar of Light</source>
        <translation>Avatar of Light</translation>
    </message>
    <message id="perk_name_AvatarOfNature">
        <source>Avatar of Nature</source>
        <translation>Avatar of Nature</translation>
    </message>
    <message id="perk_name_AvatarOfSteel">
        <source>Avatar of Steel</source>
        <translation>Avatar of Steel</translation>
    </message>
    <message id="perk_name_AvatarOfStorm">
        <source>Avatar of Storm</source>
        <translation>Avatar of Storm</translation>
    </message>
    <message id="perk_name_BallisticMastery">
        <source>Farshot Poise</source>
        <translation>Farshot Poise</translation>
    </message>
    <message id="perk_name_BattleHealing">
        <source>Mending Surge</source>
        <translation>Mending Surge</translation>
    </message>
    <message id="perk_name_BattleInstinct">
        <source>Warsense</source>
        <translation>Warsense</translation>
    </message>
    <message id="perk_name_BeamMastery">
        <source>Lancelight Focus</source>
        <translation>Lancelight Focus</translation>
    </message>
    <message id="perk_name_BlessingOfTheGrove">
        <source>Blessing of the Grove</source>
        <translation>Blessing of the Grove</translation>
    </message>
    <message id="perk_name_CombatMastery">
        <source>Bladewise Stance</source>
        <translation>Bladewise Stance</translation>
    </message>
    <message id="perk_name_DivineEmpowerment">
        <source>Hallowed Footing</source>
        <translation>Hallowed Footing</translation>
    </message>
    <message id="perk_name_DivineGrenade">
        <source>Sunburst Charge</source>
        <translation>Sunburst Charge</translation>
    </message>
    <message id="perk_name_DrainBody">
        <source>Siphon Vigour</source>
        <translation>Siphon Vigour</translation>
    </message>
    <message id="perk_name_ExecutionersThrow">
        <source>Executioner's Throw</source>
        <translation>Executioner's Throw</translation>
    </message>
    <message id="perk_name_FocusMastery">
        <source>Focus Mastery</source>
        <translation>Focus Mastery</translation>
    </message>
    <message id="perk_name_GiftOfLife">
        <source>Gift of Life</source>
        <translation>Gift of Life</translation>
    </message>
    <message id="perk_name_HealingLink">
        <source>Healing Link</source>
        <translation>Healing Link</translation>
    </message>
    <message id="perk_name_LifeLeech">
        <source>Life Leech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="perk_name_ManaLeech">
        <source>Mana Leech</source>
        <translation>Mana Leech</translation>
    </message>
    <message id="perk_name_PositionalTactics">
        <source>Positional Tactics</source>
        <translation>Positional Tactics</translation>
    </message>
    <message id="perk_name_RunicMastery">
        <source>Runic Mastery</source>
        <translation>Runic Mastery</translation>
    </message>
    <message id="perk_name_SkillBonusAxeClubSword">
        <source>Melee Skill Boost</source>
        <translation>Melee Skill Boost</translation>
    </message>
    <message id="perk_name_SkillBonusDistance">
        <source>Distance Skill Boost</source>
        <translation>Distance Skill Boost</translation>
    </message>
    <message id="perk_name_SkillBonusMagic">
        <source>Magic Level Boost</source>
        <translation>Magic Level Boost</translation>
    </message>
    <message id="perk_name_TwinBursts">
        <source>Twin Bursts</source>
        <translation>Twin Bursts</translation>
    </message>
    <message id="perk_name_VesselResonance">
        <source>%1 Vessel Resonance</source>
        <translation>%1 Vessel Resonance</translation>
    </message>
    <message id="perk_name_VesselResonance_short">
        <source>%1 Resonance</source>
        <translation>%1 Resonance</translation>
    </message>
    <message id="perk_name_prefix_augmentation">
        <source>Augmented %1</source>
        <translation>Augmented %1</translation>
    </message>
    <message id="perk_name_prefix_augmentation_short">
        <source>Aug. %1</source>
        <translation>Aug. %1</translation>
    </message>
    <message id="perk_split_name_ResistanceHolyDeath_death">
        <source>Death Resistance</source>
        <translation>Death Resistance</translation>
    </message>
    <message id="perk_split_name_ResistanceHolyDeath_holy">
        <source>Holy Resistance</source>
        <translation>Holy Resistance</translation>
    </message>
    <message id="resistance_for_damge_type">
        <source>%1 Resistance</source>
        <translation>%1 Resistance</translation>
    </message>
    <message id="skill_wheel_atelier_gem_quality_filter_greater">
        <source>Greater</source>
        <translation>Greater</translation>
    </message>
    <message id="skill_wheel_atelier_gem_quality_filter_lesser">
        <source>Lesser</source>
        <translation>Lesser</translation>
    </message>
    <message id="skill_wheel_atelier_gem_quality_filter_regular">
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message id="skill_wheel_critical_extra_damage">
        <source>Critical Extra Damage</source>
        <translation>Critical Extra Damage</translation>
    </message>
    <message id="skill_wheel_dialog_large_perk_effect_values_format">
        <source>&lt;font color="%2"&gt;%1&lt;/font&gt; / &lt;font color="%4"&gt;%3&lt;/font&gt; / &lt;font color="%6"&gt;%5&lt;/font&gt;</source>
        <translation>&lt;font color="%2"&gt;%1&lt;/font&gt; / &lt;font color="%4"&gt;%3&lt;/font&gt; / &lt;font color="%6"&gt;%5&lt;/font&gt;</translation>
    </message>
    <message id="skill_wheel_dialog_mitigation_perk_info">
        <source>Mitigation lowers the damage of every hit you take.</source>
        <translation>Mitigation lowers the damage of every hit you take.</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_0">
        <source>Not revealed</source>
        <translation>Not revealed</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_1">
        <source>Stage 1</source>
        <translation>Stage 1</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_2">
        <source>Stage 2</source>
        <translation>Stage 2</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_3">
        <source>Stage 3</source>
        <translation>Stage 3</translation>
    </message>
    <message id="skill_wheel_dialog_perk_percent_bonus_effect_format">
        <source>+%1%</source>
        <translation>+%1%</translation>
    </message>
    <message id="skill_wheel_dialog_small_perk_per_point">
        <source>Each point gives:</source>
        <translation>Each point gives:</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info">
        <source>Each revelation stage also raises your damage and healing: +%1 at stage 1, +%2 at stage 2 and +%3 at stage 3.</source>
        <translation>Each revelation stage also raises your damage and healing: +%1 at stage 1, +%2 at stage 2 and +%3 at stage 3.</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_large_perk_info">
        <source>A domain's large perk is revealed in stages once %1, %2 and %3 points are spent in the domain.</source>
        <translation>A domain's large perk is revealed in stages once %1, %2 and %3 points are spent in the domain.</translation>
    </message>
    <message id="skill_wheel_dialog_vessel_activation_closed">
        <source>no modifier works for the gem%1 socketed</source>
        <translation>no modifier works for the gem%1 socketed</translation>
    </message>
    <message id="skill_wheel_dialog_vessel_activation_one_mod">
        <source>the first basic modifier works for the gem%1 socketed</source>
        <translation>the first basic modifier works for the gem%1 socketed</translation>
    </message>
    <message id="skill_wheel_dialog_vessel_activation_two_mod">
        <source>both basic modifiers work for the gem%1 socketed</source>
        <translation>both basic modifiers work for the gem%1 socketed</translation>
    </message>
    <message id="skill_wheel_dialog_vessel_activation_three_mod">
        <source>every modifier works for the gem%1 socketed</source>
        <translation>every modifier works for the gem%1 socketed</translation>
    </message>
    <message id="skill_wheel_dialog_vessel_matches_gem_bonus_information">
        <source>A gem that matches its vessel adds to the match bonus: +%1 for a %6 gem in a vessel where %3, +%2 for a %7 gem in a vessel where %4, and +2 for a %8 gem in a vessel where %5.</source>
        <translation>A gem that matches its vessel adds to the match bonus: +%1 for a %6 gem in a vessel where %3, +%2 for a %7 gem in a vessel where %4, and +2 for a %8 gem in a vessel where %5.</translation>
    </message>
    <message id="skill_wheel_domain_name_bottomleft">
        <source>Lower Left Domain</source>
        <translation>Lower Left Domain</translation>
    </message>
    <message id="skill_wheel_domain_name_bottomright">
        <source>Lower Right Domain</source>
        <translation>Lower Right Domain</translation>
    </message>
    <message id="skill_wheel_domain_name_topleft">
        <source>Upper Left Domain</source>
        <translation>Upper Left Domain</translation>
    </message>
    <message id="skill_wheel_domain_name_topright">
        <source>Upper Right Domain</source>
        <translation>Upper Right Domain</translation>
    </message>
    <message id="skillwheel_gem_mod_revelation_mastery">
        <source>%1: +%2 revelation points</source>
        <translation>%1: +%2 revelation points</translation>
    </message>
    <message id="skillwheel_gem_mod_revelation_mastery_label">
        <source>Revelation Mastery</source>
        <translation>Revelation Mastery</translation>
    </message>
    <message id="skillwheel_gem_mod_revelation_mastery_prefix_short">
        <source>Rev. %1</source>
        <translation>Rev. %1</translation>
    </message>
    <message id="container_depot_search_tooltip">
        <source>Search the depot, the supply stash and the store inbox</source>
        <translation>Search the depot, the supply stash and the store inbox</translation>
    </message>
    <message id="container_filteroptions_tooltip">
        <source>Choose which objects the container shows</source>
        <translation>Choose which objects the container shows</translation>
    </message>
    <message id="container_slot_wrappeditem_marker_tooltip">
        <source>This object is wrapped.</source>
        <translation>This object is wrapped.</translation>
    </message>
    <message id="container_page_information">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="container_more_pages_tooltip">
        <source>The container has at least %1 pages.</source>
        <translation>The container has at least %1 pages.</translation>
    </message>
    <message id="container_lenshelp_caption">
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message id="container_lenshelp">
        <source>The objects of an open container. Drag objects into it or out of it, click an object to use or look at it, and turn the pages with the arrows below.</source>
        <translation>The objects of an open container. Drag objects into it or out of it, click an object to use or look at it, and turn the pages with the arrows below.</translation>
    </message>
    <message id="inventory_store_inbox_filtername_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="inventory_store_inbox_filtername_others">
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message id="market_filter_class_all">
        <source>All classes</source>
        <translation>All classes</translation>
    </message>
    <message id="market_filter_class_none">
        <source>No class</source>
        <translation>No class</translation>
    </message>
    <message id="market_filter_class">
        <source>Class %1</source>
        <translation>Class %1</translation>
    </message>
    <message id="market_filter_tier">
        <source>Tier %1</source>
        <translation>Tier %1</translation>
    </message>
    <message id="All Traders">
        <source>All Traders</source>
        <translation>All Traders</translation>
    </message>
    <message id="depot_search_caption">
        <source>Depot Search</source>
        <translation>Depot Search</translation>
    </message>
    <message id="depot_search_refresh_tooltip">
        <source>Search again</source>
        <translation>Search again</translation>
    </message>
    <message id="depot_search_search_tooltip">
        <source>Show where the selected object lies</source>
        <translation>Show where the selected object lies</translation>
    </message>
    <message id="depot_search_lenshelp_caption">
        <source>Depot Search</source>
        <translation>Depot Search</translation>
    </message>
    <message id="depot_search_lenshelp">
        <source>Search your depot, your supply stash and your store inbox for an object: choose a category or type a name, then show the results. From the results you can use or retrieve what was found.</source>
        <translation>Search your depot, your supply stash and your store inbox for an object: choose a category or type a name, then show the results. From the results you can use or retrieve what was found.</translation>
    </message>
    <message id="depot_search_storage_location_tooltip">
        <source>Show the objects in the %1</source>
        <translation>Show the objects in the %1</translation>
    </message>
    <message id="depot_search_storage_location_count_tooltip_singular">
        <source>1 piece in the %1</source>
        <translation>1 piece in the %1</translation>
    </message>
    <message id="depot_search_storage_location_count_tooltip">
        <source>%1 pieces in the %2</source>
        <translation>%1 pieces in the %2</translation>
    </message>
    <message id="depot_search_retrieve_displayed">
        <source>Retrieve shown objects</source>
        <translation>Retrieve shown objects</translation>
    </message>
    <message id="depot_search_no_containers_tooltip">
        <source>Containers cannot be retrieved this way.</source>
        <translation>Containers cannot be retrieved this way.</translation>
    </message>
    <message id="market_search_placeholder">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="market_filter_level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="market_filter_vocation">
        <source>Vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="market_filter_one_handed">
        <source>One-handed</source>
        <translation>One-handed</translation>
    </message>
    <message id="market_filter_two_handed">
        <source>Two-handed</source>
        <translation>Two-handed</translation>
    </message>
    <message id="minimap_zoom_out_tooltip">
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message id="minimap_zoom_in_tooltip">
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message id="minimap_cyclopedia_map_tooltip">
        <source>Open the map of the cyclopedia</source>
        <translation>Open the map of the cyclopedia</translation>
    </message>
    <message id="minimap_change_layer_tooltip">
        <source>Choose the floor the minimap shows</source>
        <translation>Choose the floor the minimap shows</translation>
    </message>
    <message id="minimap_scroll_tooltip">
        <source>Click the arrows to scroll the minimap, the middle to centre it on your character</source>
        <translation>Click the arrows to scroll the minimap, the middle to centre it on your character</translation>
    </message>
    <message id="minimap_lenshelp_caption">
        <source>Minimap</source>
        <translation>Minimap</translation>
    </message>
    <message id="minimap_lenshelp">
        <source>The minimap shows the part of the world you have explored. Left-click a place to walk there, right-click it to set a mark. Drag the map to move it, turn the mouse wheel to zoom, and use the slider to change the floor.</source>
        <translation>The minimap shows the part of the world you have explored. Left-click a place to walk there, right-click it to set a mark. Drag the map to move it, turn the mouse wheel to zoom, and use the slider to change the floor.</translation>
    </message>
    <message id="actionbar_assign_object_dialog_caption">
        <source>Assign Object to %1</source>
        <translation>Assign Object to %1</translation>
    </message>
    <message id="actionbar_assign_object_dialog_caption_short">
        <source>Assign Object</source>
        <translation>Assign Object</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_caption">
        <source>Assign Passive Ability to %1</source>
        <translation>Assign Passive Ability to %1</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_caption_short">
        <source>Assign Passive Ability</source>
        <translation>Assign Passive Ability</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_no_passiveability_selected">
        <source>No passive ability selected</source>
        <translation>No passive ability selected</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_caption">
        <source>Assign Spell to %1</source>
        <translation>Assign Spell to %1</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_caption_short">
        <source>Assign Spell</source>
        <translation>Assign Spell</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_label_parameters">
        <source>Parameters:</source>
        <translation>Parameters:</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_label_showonlyknownspells">
        <source>Show only known spells</source>
        <translation>Show only known spells</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_no_spell_selected">
        <source>No spell selected</source>
        <translation>No spell selected</translation>
    </message>
    <message id="actionbar_assign_text_dialog_caption">
        <source>Assign Text to %1</source>
        <translation>Assign Text to %1</translation>
    </message>
    <message id="actionbar_assign_text_dialog_caption_short">
        <source>Assign Text</source>
        <translation>Assign Text</translation>
    </message>
    <message id="actionbar_button_begin_tooltip">
        <source>Scroll to the first button</source>
        <translation>Scroll to the first button</translation>
    </message>
    <message id="actionbar_button_end_tooltip">
        <source>Scroll to the last button</source>
        <translation>Scroll to the last button</translation>
    </message>
    <message id="actionbar_button_left_tooltip">
        <source>Scroll back by one button</source>
        <translation>Scroll back by one button</translation>
    </message>
    <message id="actionbar_button_locked_tooltip">
        <source>The action bars are locked. Click to unlock them.</source>
        <translation>The action bars are locked. Click to unlock them.</translation>
    </message>
    <message id="actionbar_button_no_scroll">
        <source>The bar cannot scroll further this way</source>
        <translation>The bar cannot scroll further this way</translation>
    </message>
    <message id="actionbar_button_right_tooltip">
        <source>Scroll forward by one button</source>
        <translation>Scroll forward by one button</translation>
    </message>
    <message id="actionbar_button_unlocked_tooltip">
        <source>The action bars are unlocked. Click to lock them.</source>
        <translation>The action bars are unlocked. Click to lock them.</translation>
    </message>
    <message id="actionbar_contextmenu_hotkey">
        <source>Hotkey</source>
        <translation>Hotkey</translation>
    </message>
    <message id="actionbar_contextmenu_passiveability">
        <source>Passive Ability</source>
        <translation>Passive Ability</translation>
    </message>
    <message id="actionbar_lenshelp">
        <source>Action bars hold spells, objects, texts and passive abilities for quick use. Click a button or press its hotkey to trigger it. Right-click a button to assign, edit or clear its action or its hotkey; drag spells and objects onto the buttons, or drag buttons to swap them while the bars are unlocked. The arrows scroll the bar; the lock keeps buttons from being dragged away or dropped on.</source>
        <translation>Action bars hold spells, objects, texts and passive abilities for quick use. Click a button or press its hotkey to trigger it. Right-click a button to assign, edit or clear its action or its hotkey; drag spells and objects onto the buttons, or drag buttons to swap them while the bars are unlocked. The arrows scroll the bar; the lock keeps buttons from being dragged away or dropped on.</translation>
    </message>
    <message id="actionbar_lenshelp_caption">
        <source>Action Bars</source>
        <translation>Action Bars</translation>
    </message>
    <message id="actionbar_tooltip_equip_object">
        <source>Equip %1</source>
        <translation>Equip %1</translation>
    </message>
    <message id="actionbar_tooltip_label_action">
        <source>Action:</source>
        <translation>Action:</translation>
    </message>
    <message id="actionbar_tooltip_label_amount">
        <source>Amount:</source>
        <translation>Amount:</translation>
    </message>
    <message id="actionbar_tooltip_label_hotkeys">
        <source>Hotkeys:</source>
        <translation>Hotkeys:</translation>
    </message>
    <message id="actionbar_tooltip_label_passiveability">
        <source>Passive Ability:</source>
        <translation>Passive Ability:</translation>
    </message>
    <message id="actionbar_tooltip_label_sendautomatically">
        <source>Send Automatically:</source>
        <translation>Send Automatically:</translation>
    </message>
    <message id="actionbar_tooltip_mana_variable">
        <source>variable</source>
        <translation>variable</translation>
    </message>
    <message id="actionbar_tooltip_object_name_dummy">
        <source>unknown object</source>
        <translation>unknown object</translation>
    </message>
    <message id="actionbar_tooltip_object_name_with_tier">
        <source>%1 (Tier %2)</source>
        <translation>%1 (Tier %2)</translation>
    </message>
    <message id="actionbar_tooltip_spell_action">
        <source>Cast %1</source>
        <translation>Cast %1</translation>
    </message>
    <message id="actionbar_tooltip_text_action">
        <source>Say “%1”</source>
        <translation>Say “%1”</translation>
    </message>
    <message id="actionbar_tooltip_unequip_object">
        <source>Unequip %1</source>
        <translation>Unequip %1</translation>
    </message>
    <message id="actionbar_tooltip_use_object">
        <source>Use %1</source>
        <translation>Use %1</translation>
    </message>
    <message id="actionbar_tooltip_use_object_on_target">
        <source>Use %1 on Target</source>
        <translation>Use %1 on Target</translation>
    </message>
    <message id="actionbar_tooltip_use_object_on_yourself">
        <source>Use %1 on Yourself</source>
        <translation>Use %1 on Yourself</translation>
    </message>
    <message id="actionbar_tooltip_use_object_with_crosshair">
        <source>Use %1 with Crosshair</source>
        <translation>Use %1 with Crosshair</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="cooldown">
        <source>Cooldown</source>
        <translation>Cooldown</translation>
    </message>
    <message id="edit_hotkey_caption">
        <source>Edit Hotkey for “%1”</source>
        <translation>Edit Hotkey for “%1”</translation>
    </message>
    <message id="edit_hotkey_chatmode">
        <source>Chat mode: %1</source>
        <translation>Chat mode: %1</translation>
    </message>
    <message id="edit_hotkey_text">
        <source>Press the key or key combination you want to use for this action.</source>
        <translation>Press the key or key combination you want to use for this action.</translation>
    </message>
    <message id="hotkey_already_in_use">
        <source>This hotkey is already in use. Pressing OK moves it to this action.</source>
        <translation>This hotkey is already in use. Pressing OK moves it to this action.</translation>
    </message>
    <message id="hotkey_already_in_use_hardcoded">
        <source>This hotkey is reserved by the client and cannot be assigned.</source>
        <translation>This hotkey is reserved by the client and cannot be assigned.</translation>
    </message>
    <message id="hotkeys_equip_object">
        <source>Equip</source>
        <translation>Equip</translation>
    </message>
    <message id="hotkeys_equip_smart_mode">
        <source>Smart Mode</source>
        <translation>Smart Mode</translation>
    </message>
    <message id="hotkeys_equip_smart_mode_toolitp">
        <source>In smart mode the button also follows the worn form of the object and shows whichever form you wear.</source>
        <translation>In smart mode the button also follows the worn form of the object and shows whichever form you wear.</translation>
    </message>
    <message id="hotkeys_select_object">
        <source>Select Object</source>
        <translation>Select Object</translation>
    </message>
    <message id="hotkeys_send_automatically">
        <source>Send automatically</source>
        <translation>Send automatically</translation>
    </message>
    <message id="hotkeys_use_object">
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message id="hotkeys_use_on_target">
        <source>Use on Target</source>
        <translation>Use on Target</translation>
    </message>
    <message id="hotkeys_use_on_yourself">
        <source>Use on Yourself</source>
        <translation>Use on Yourself</translation>
    </message>
    <message id="hotkeys_with_crosshair">
        <source>Use with Crosshair</source>
        <translation>Use with Crosshair</translation>
    </message>
    <message id="invalid_object">
        <source>This object cannot be assigned to an action.</source>
        <translation>This object cannot be assigned to an action.</translation>
    </message>
    <message id="only_single_keys_allowed">
        <source>Only single keys are allowed.</source>
        <translation>Only single keys are allowed.</translation>
    </message>
    <message id="text_caption">
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message id="teamfinder_not_time_selected">
        <source>No time selected</source>
        <translation>No time selected</translation>
    </message>
    <message id="teamfinder_levelrange_error">
        <source>The maximum level must not be lower than the minimum level.</source>
        <translation>The maximum level must not be lower than the minimum level.</translation>
    </message>
    <message id="teamfinder_freespots_error">
        <source>The team size must leave room for the free slots, the accepted members and yourself.</source>
        <translation>The team size must leave room for the free slots, the accepted members and yourself.</translation>
    </message>
    <message id="teamfinder_starttime_error">
        <source>Choose a start time or start immediately.</source>
        <translation>Choose a start time or start immediately.</translation>
    </message>
    <message id="teamfinder_teamsize_error">
        <source>The team size must not be smaller than the number of accepted members.</source>
        <translation>The team size must not be smaller than the number of accepted members.</translation>
    </message>
    <message id="teamfinder_activty_boss">
        <source>Boss</source>
        <translation>Boss</translation>
    </message>
    <message id="teamfinder_activty_hunt">
        <source>Hunt</source>
        <translation>Hunt</translation>
    </message>
    <message id="teamfinder_activty_quest">
        <source>Quest</source>
        <translation>Quest</translation>
    </message>
    <message id="teamfinder_activty_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="teamfinder_unspecified_activity">
        <source>Any</source>
        <translation>Any</translation>
    </message>
    <message id="accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="temfinder_invite">
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message id="temfinder_reject">
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message id="temfinder_join">
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message id="temfinder_leave">
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message id="any">
        <source>Any</source>
        <translation>Any</translation>
    </message>
    <message id="teamfinder_start_time_immediately">
        <source>Immediately</source>
        <translation>Immediately</translation>
    </message>
    <message id="teamfinder_date_time_local_sever">
        <source>Local time: %1, server time: %2</source>
        <translation>Local time: %1, server time: %2</translation>
    </message>
    <message id="teamfinder_no_teams">
        <source>No team matches your filters.</source>
        <translation>No team matches your filters.</translation>
    </message>
    <message id="teamfinder_no_teams_no_premium">
        <source>No team matches your filters. Premium players can join teams.</source>
        <translation>No team matches your filters. Premium players can join teams.</translation>
    </message>
    <message id="teamfinder_premium_required">
        <source>The team finder needs a premium account.</source>
        <translation>The team finder needs a premium account.</translation>
    </message>
    <message id="teamfinder_state_pending">
        <source>Request pending</source>
        <translation>Request pending</translation>
    </message>
    <message id="teamfinder_state_invited">
        <source>Invited</source>
        <translation>Invited</translation>
    </message>
    <message id="teamfinder_state_accepted">
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message id="teamfinder_state_rejected">
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message id="0min">
        <source>0 min</source>
        <translation>0 min</translation>
    </message>
    <message id="15min">
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message id="30min">
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message id="1h">
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message id="2h">
        <source>2 h</source>
        <translation>2 h</translation>
    </message>
    <message id="3h">
        <source>3 h</source>
        <translation>3 h</translation>
    </message>
    <message id="6h">
        <source>6 h</source>
        <translation>6 h</translation>
    </message>
    <message id="12h">
        <source>12 h</source>
        <translation>12 h</translation>
    </message>
    <message id="teamfinder_activity">
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message id="teamfinder_search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="teamfinder_show_bosses">
        <source>Bosses</source>
        <translation>Bosses</translation>
    </message>
    <message id="teamfinder_show_hunts">
        <source>Hunts</source>
        <translation>Hunts</translation>
    </message>
    <message id="teamfinder_show_quests">
        <source>Quests</source>
        <translation>Quests</translation>
    </message>
    <message id="teamfinder_show_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="teamfinder_level_range">
        <source>Level range</source>
        <translation>Level range</translation>
    </message>
    <message id="teamfinder_min">
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message id="teamfinder_max">
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message id="teamfinder_own_level">
        <source>Own Level</source>
        <translation>Own Level</translation>
    </message>
    <message id="teamfinder_own_level_tooltip">
        <source>Fill in a level range that suits your own level</source>
        <translation>Fill in a level range that suits your own level</translation>
    </message>
    <message id="teamfinder_vocations">
        <source>Vocations</source>
        <translation>Vocations</translation>
    </message>
    <message id="teamfinder_team_size">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="teamfinder_free_slots">
        <source>Free slots</source>
        <translation>Free slots</translation>
    </message>
    <message id="teamfinder_include_party">
        <source>Include my party</source>
        <translation>Include my party</translation>
    </message>
    <message id="teamfinder_start_time">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="teamfinder_start_immediately">
        <source>Start immediately</source>
        <translation>Start immediately</translation>
    </message>
    <message id="teamfinder_set_time">
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message id="teamfinder_start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="teamfinder_update">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="teamfinder_unlist">
        <source>Unlist</source>
        <translation>Unlist</translation>
    </message>
    <message id="teamfinder_get_premium">
        <source>Get Premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="teamfinder_members">
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message id="teamfinder_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="teamfinder_level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="teamfinder_vocation">
        <source>Vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="teamfinder_status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="teamfinder_edit_member">
        <source>Change Status</source>
        <translation>Change Status</translation>
    </message>
    <message id="teamfinder_composition">
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message id="teamfinder_leader_mark">
        <source>(leader)</source>
        <translation>(leader)</translation>
    </message>
    <message id="teamfinder_filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="teamfinder_min_team_size">
        <source>Min. size</source>
        <translation>Min. size</translation>
    </message>
    <message id="teamfinder_max_team_size">
        <source>Max. size</source>
        <translation>Max. size</translation>
    </message>
    <message id="teamfinder_jitter">
        <source>Within</source>
        <translation>Within</translation>
    </message>
    <message id="teamfinder_teams">
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message id="teamfinder_leader">
        <source>Leader</source>
        <translation>Leader</translation>
    </message>
    <message id="calendar_caption">
        <source>Event Calendar</source>
        <translation>Event Calendar</translation>
    </message>
    <message id="calendar_current_events_caption">
        <source>Current Events</source>
        <translation>Current Events</translation>
    </message>
    <message id="calendar_serversave_explanation">
        <source>Events begin and end with the daily server save at 10:00 server time.</source>
        <translation>Events begin and end with the daily server save at 10:00 server time.</translation>
    </message>
    <message id="count_slash_total">
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="highscores_character_column_title">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="highscores_dialog_caption">
        <source>Highscores</source>
        <translation>Highscores</translation>
    </message>
    <message id="highscores_level_column_title">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="highscores_loyaltytitle_column_title">
        <source>Loyalty Title</source>
        <translation>Loyalty Title</translation>
    </message>
    <message id="highscores_no_data">
        <source>The highscores cannot be shown at the moment. Please try again later.</source>
        <translation>The highscores cannot be shown at the moment. Please try again later.</translation>
    </message>
    <message id="highscores_own_character_not_listed">
        <source>Your character is not in this list.</source>
        <translation>Your character is not in this list.</translation>
    </message>
    <message id="highscores_page_caption">
        <source>Highscore Filter</source>
        <translation>Highscore Filter</translation>
    </message>
    <message id="highscores_rank_column_title">
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message id="highscores_refreshtext">
        <source>Last update: %1 ago</source>
        <translation>Last update: %1 ago</translation>
    </message>
    <message id="highscores_score_column_title_level">
        <source>Skill Level</source>
        <translation>Skill Level</translation>
    </message>
    <message id="highscores_score_column_title_points">
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message id="highscores_score_column_title_score">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="highscores_selectcategory_caption">
        <source>Category:</source>
        <translation>Category:</translation>
    </message>
    <message id="highscores_selectvocation_caption">
        <source>Vocation:</source>
        <translation>Vocation:</translation>
    </message>
    <message id="highscores_selectworld_caption">
        <source>World:</source>
        <translation>World:</translation>
    </message>
    <message id="highscores_selectworldtype_caption">
        <source>World types:</source>
        <translation>World types:</translation>
    </message>
    <message id="highscores_showme_button_title">
        <source>Show Me</source>
        <translation>Show Me</translation>
    </message>
    <message id="highscores_submit_button">
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message id="highscores_vocation_column_title">
        <source>Vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="highscores_world_column_title">
        <source>World</source>
        <translation>World</translation>
    </message>
    <message id="highscores_world_pvp_hardcore">
        <source>Hardcore PvP</source>
        <translation>Hardcore PvP</translation>
    </message>
    <message id="highscores_world_pvp_open">
        <source>Open PvP</source>
        <translation>Open PvP</translation>
    </message>
    <message id="highscores_world_pvp_optional">
        <source>Optional PvP</source>
        <translation>Optional PvP</translation>
    </message>
    <message id="highscores_world_pvp_retro_hardcore">
        <source>Retro Hardcore PvP</source>
        <translation>Retro Hardcore PvP</translation>
    </message>
    <message id="highscores_world_pvp_retro_open">
        <source>Retro Open PvP</source>
        <translation>Retro Open PvP</translation>
    </message>
    <message id="highscores_worlds_all">
        <source>All Worlds</source>
        <translation>All Worlds</translation>
    </message>
    <message id="news_category_clientfeatures">
        <source>Client Features</source>
        <translation>Client Features</translation>
    </message>
    <message id="news_category_clientfeatures_tooltip">
        <source>What is new in the client</source>
        <translation>What is new in the client</translation>
    </message>
    <message id="news_category_gamecontents">
        <source>Game Contents</source>
        <translation>Game Contents</translation>
    </message>
    <message id="news_category_gamecontents_tooltip">
        <source>New places, creatures and quests</source>
        <translation>New places, creatures and quests</translation>
    </message>
    <message id="news_category_majorupdates">
        <source>Major Updates</source>
        <translation>Major Updates</translation>
    </message>
    <message id="news_category_majorupdates_tooltip">
        <source>The big updates of the game</source>
        <translation>The big updates of the game</translation>
    </message>
    <message id="news_category_support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="news_category_support_tooltip">
        <source>Help with the game and the client</source>
        <translation>Help with the game and the client</translation>
    </message>
    <message id="news_category_usefulinfo">
        <source>Useful Info</source>
        <translation>Useful Info</translation>
    </message>
    <message id="news_category_usefulinfo_tooltip">
        <source>Hints and useful information</source>
        <translation>Hints and useful information</translation>
    </message>
    <message id="news_dialog_caption">
        <source>News</source>
        <translation>News</translation>
    </message>
    <message id="news_error_text">
        <source>The news could not be loaded.</source>
        <translation>The news could not be loaded.</translation>
    </message>
    <message id="next_page">
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message id="previous_page">
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message id="quest_log_caption">
        <source>Quest Log</source>
        <translation>Quest Log</translation>
    </message>
    <message id="quest_line_caption">
        <source>Quest Line</source>
        <translation>Quest Line</translation>
    </message>
    <message id="quest_line_completed">
        <source>%1 (completed)</source>
        <translation>%1 (completed)</translation>
    </message>
    <message id="quest_tracker_show_in_quest_tracker">
        <source>Show in quest tracker</source>
        <translation>Show in quest tracker</translation>
    </message>
    <message id="iteminfo_maximum_number_of_tracked_items">
        <source>You are already tracking the maximum number of missions.</source>
        <translation>You are already tracking the maximum number of missions.</translation>
    </message>
    <message id="quest_log_open_quest_tracker">
        <source>Quest Tracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="friends_accept_invite_closefriend">
        <source>Accept as close friend</source>
        <translation>Accept as close friend</translation>
    </message>
    <message id="friends_accept_invite_contact">
        <source>Accept as contact</source>
        <translation>Accept as contact</translation>
    </message>
    <message id="friends_accept_invite_friend">
        <source>Accept as friend</source>
        <translation>Accept as friend</translation>
    </message>
    <message id="friends_account_search_accountstatus">
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message id="friends_account_search_accountstatus_free">
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message id="friends_account_search_accountstatus_premium">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="friends_account_search_button_blacklist">
        <source>Blacklist</source>
        <translation>Blacklist</translation>
    </message>
    <message id="friends_account_search_button_friendinvite">
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message id="friends_account_search_button_friendinvite_tooltip">
        <source>Send this account a friend invite.</source>
        <translation>Send this account a friend invite.</translation>
    </message>
    <message id="friends_account_search_explanation">
        <source>Type the name of any character to find its account.</source>
        <translation>Type the name of any character to find its account.</translation>
    </message>
    <message id="friends_account_search_last_game_login">
        <source>Last login:</source>
        <translation>Last login:</translation>
    </message>
    <message id="friends_account_search_onlinestatus">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="friends_account_search_onlinestatus_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="friends_account_search_onlinestatus_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="friends_account_search_search_description">
        <source>Character name:</source>
        <translation>Character name:</translation>
    </message>
    <message id="friends_account_search_tableview_column_characters">
        <source>Characters</source>
        <translation>Characters</translation>
    </message>
    <message id="friends_account_search_tableview_column_world">
        <source>World</source>
        <translation>World</translation>
    </message>
    <message id="friends_account_search_tooltip_maincharacter">
        <source>Main character of the account</source>
        <translation>Main character of the account</translation>
    </message>
    <message id="friends_allow_inspect">
        <source>Allow inspection</source>
        <translation>Allow inspection</translation>
    </message>
    <message id="friends_allow_inspect_tooltip">
        <source>Members of this group may inspect your character's equipment.</source>
        <translation>Members of this group may inspect your character's equipment.</translation>
    </message>
    <message id="friends_badge_description_header">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="friends_badge_filter_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="friends_badge_filter_hidden">
        <source>Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message id="friends_badge_filter_locked">
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message id="friends_badge_filter_public">
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message id="friends_badge_filter_unlocked">
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message id="friends_badge_name_header">
        <source>Badge</source>
        <translation>Badge</translation>
    </message>
    <message id="friends_badge_not_unlocked">
        <source>Not unlocked yet</source>
        <translation>Not unlocked yet</translation>
    </message>
    <message id="friends_badge_show_for_others">
        <source>Show to others</source>
        <translation>Show to others</translation>
    </message>
    <message id="friends_badge_visible_header">
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message id="friends_blacklist_date">
        <source>Blacklisted since</source>
        <translation>Blacklisted since</translation>
    </message>
    <message id="friends_blacklist_header">
        <source>Blacklist (%1)</source>
        <translation>Blacklist (%1)</translation>
    </message>
    <message id="friends_blacklist_inviter">
        <source>Decline and blacklist</source>
        <translation>Decline and blacklist</translation>
    </message>
    <message id="friends_cancel_invite">
        <source>Withdraw invite</source>
        <translation>Withdraw invite</translation>
    </message>
    <message id="friends_changefriendgroup_close_friends">
        <source>Close friends</source>
        <translation>Close friends</translation>
    </message>
    <message id="friends_changefriendgroup_contacts">
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="friends_changefriendgroup_friends">
        <source>Friends</source>
        <translation>Friends</translation>
    </message>
    <message id="friends_decline_invite">
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message id="friends_friendgroup_closefriends">
        <source>Close friends</source>
        <translation>Close friends</translation>
    </message>
    <message id="friends_friendgroup_contacts">
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="friends_friendgroup_friends">
        <source>Friends</source>
        <translation>Friends</translation>
    </message>
    <message id="friends_friendgroup_nofriends">
        <source>Everybody else</source>
        <translation>Everybody else</translation>
    </message>
    <message id="friends_friendlist_friendgroup">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="friends_friendlist_mainchar_name">
        <source>Main character</source>
        <translation>Main character</translation>
    </message>
    <message id="friends_friendlist_show_all_label">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="friends_friendlist_show_close_friends_label">
        <source>Close friends</source>
        <translation>Close friends</translation>
    </message>
    <message id="friends_friendlist_show_contacts_label">
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="friends_friendlist_show_friends_label">
        <source>Friends</source>
        <translation>Friends</translation>
    </message>
    <message id="friends_function_not_available">
        <source>The friend system needs a main character on your account. Choose one first.</source>
        <translation>The friend system needs a main character on your account. Choose one first.</translation>
    </message>
    <message id="friends_invites_inviter_name">
        <source>Invited as</source>
        <translation>Invited as</translation>
    </message>
    <message id="friends_invites_mainchar_name">
        <source>Main character</source>
        <translation>Main character</translation>
    </message>
    <message id="friends_received_invites_header">
        <source>Received (%1)</source>
        <translation>Received (%1)</translation>
    </message>
    <message id="friends_remove_from_blacklist">
        <source>Remove from blacklist</source>
        <translation>Remove from blacklist</translation>
    </message>
    <message id="friends_sent_invites_header">
        <source>Sent (%1)</source>
        <translation>Sent (%1)</translation>
    </message>
    <message id="friends_show_account_info">
        <source>Show account information</source>
        <translation>Show account information</translation>
    </message>
    <message id="friends_show_account_info_tooltip">
        <source>Members of this group see your online state, premium state, last login and badges.</source>
        <translation>Members of this group see your online state, premium state, last login and badges.</translation>
    </message>
    <message id="friends_show_character_info">
        <source>Show character information</source>
        <translation>Show character information</translation>
    </message>
    <message id="friends_show_character_info_tooltip">
        <source>Members of this group see the statistics of your characters.</source>
        <translation>Members of this group see the statistics of your characters.</translation>
    </message>
    <message id="friends_unfriend">
        <source>End friendship</source>
        <translation>End friendship</translation>
    </message>
    <message id="friends_unfriend_confirmation">
        <source>Do you really want to end your friendship with %1?</source>
        <translation>Do you really want to end your friendship with %1?</translation>
    </message>
    <message id="friends_unfriend_confirmation_title">
        <source>End friendship</source>
        <translation>End friendship</translation>
    </message>
    <message id="noresults">
        <source>Nothing was found.</source>
        <translation>Nothing was found.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="social_accountsearch_tab_caption">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="social_accountsearch_tab_tooltip">
        <source>Find an account by a character name</source>
        <translation>Find an account by a character name</translation>
    </message>
    <message id="social_assembleteam_tab_caption">
        <source>Assemble</source>
        <translation>Assemble</translation>
    </message>
    <message id="social_badges_tab_caption">
        <source>Badges</source>
        <translation>Badges</translation>
    </message>
    <message id="social_dialog_caption">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="social_friendlist_tab_caption">
        <source>Friends</source>
        <translation>Friends</translation>
    </message>
    <message id="social_friendsconfiguration_tab_caption">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="social_friendsinvites_tab_caption">
        <source>Invites</source>
        <translation>Invites</translation>
    </message>
    <message id="social_friendsinvites_tab_tooltip">
        <source>Friend invites and blacklist</source>
        <translation>Friend invites and blacklist</translation>
    </message>
    <message id="social_jointeam_tab_caption">
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message id="charinfo_hireling_job_banker">
        <source>Banker</source>
        <translation>Banker</translation>
    </message>
    <message id="charinfo_hireling_job_trader">
        <source>Trader</source>
        <translation>Trader</translation>
    </message>
    <message id="charinfo_hireling_job_cook">
        <source>Cook</source>
        <translation>Cook</translation>
    </message>
    <message id="charinfo_hireling_job_steward">
        <source>Steward</source>
        <translation>Steward</translation>
    </message>
    <message id="charinfo_kill_justified">
        <source>Justified</source>
        <translation>Justified</translation>
    </message>
    <message id="charinfo_kill_unjustified">
        <source>Unjustified</source>
        <translation>Unjustified</translation>
    </message>
    <message id="charinfo_kill_guildwar">
        <source>Guild war</source>
        <translation>Guild war</translation>
    </message>
    <message id="charinfo_kill_assisted">
        <source>Assisted</source>
        <translation>Assisted</translation>
    </message>
    <message id="charinfo_kill_arena">
        <source>Arena</source>
        <translation>Arena</translation>
    </message>
    <message id="charinfo_character_title_no_title">
        <source>No title</source>
        <translation>No title</translation>
    </message>
    <message id="charinfo_error_no_data">
        <source>No information is available for this character.</source>
        <translation>No information is available for this character.</translation>
    </message>
    <message id="charinfo_error_no_permission_for_character">
        <source>You are not allowed to view this character.</source>
        <translation>You are not allowed to view this character.</translation>
    </message>
    <message id="charinfo_error_no_permission_for_inspect">
        <source>You are not allowed to inspect this character.</source>
        <translation>You are not allowed to inspect this character.</translation>
    </message>
    <message id="charinfo_character_title_context_rest_title">
        <source>Remove title</source>
        <translation>Remove title</translation>
    </message>
    <message id="charinfo_character_title_context_set_title">
        <source>Choose title</source>
        <translation>Choose title</translation>
    </message>
    <message id="charinfo_previous_page">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="charinfo_next_page">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="charinfo_page_of">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="charinfo_level_vocation">
        <source>Level %1 %2</source>
        <translation>Level %1 %2</translation>
    </message>
    <message id="charinfo_category_statistics">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="charinfo_category_general_stats">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="charinfo_category_combat_stats">
        <source>Combat</source>
        <translation>Combat</translation>
    </message>
    <message id="charinfo_category_battle">
        <source>Battle Results</source>
        <translation>Battle Results</translation>
    </message>
    <message id="charinfo_category_deaths">
        <source>Recent Deaths</source>
        <translation>Recent Deaths</translation>
    </message>
    <message id="charinfo_category_kills">
        <source>Recent Kills</source>
        <translation>Recent Kills</translation>
    </message>
    <message id="charinfo_category_achievements">
        <source>Achievements</source>
        <translation>Achievements</translation>
    </message>
    <message id="charinfo_category_items">
        <source>Item Summary</source>
        <translation>Item Summary</translation>
    </message>
    <message id="charinfo_category_outfits">
        <source>Outfits and Mounts</source>
        <translation>Outfits and Mounts</translation>
    </message>
    <message id="charinfo_category_store_purchases">
        <source>Store Summary</source>
        <translation>Store Summary</translation>
    </message>
    <message id="charinfo_category_titles">
        <source>Titles</source>
        <translation>Titles</translation>
    </message>
    <message id="charinfo_loading">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="charinfo_account_caption">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="charinfo_account_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="charinfo_account_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="charinfo_account_premium">
        <source>Premium account</source>
        <translation>Premium account</translation>
    </message>
    <message id="charinfo_account_free">
        <source>Free account</source>
        <translation>Free account</translation>
    </message>
    <message id="charinfo_account_loyalty_title">
        <source>Loyalty title: %1</source>
        <translation>Loyalty title: %1</translation>
    </message>
    <message id="charinfo_combat_attack_caption">
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
    <message id="charinfo_combat_attack_value">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="charinfo_combat_conversion">
        <source>%1 converted to %2</source>
        <translation>%1 converted to %2</translation>
    </message>
    <message id="charinfo_combat_defence_caption">
        <source>Defence</source>
        <translation>Defence</translation>
    </message>
    <message id="charinfo_combat_defence">
        <source>Defence: %1</source>
        <translation>Defence: %1</translation>
    </message>
    <message id="charinfo_combat_armour">
        <source>Armour: %1</source>
        <translation>Armour: %1</translation>
    </message>
    <message id="charinfo_combat_reductions_caption">
        <source>Damage Reduction</source>
        <translation>Damage Reduction</translation>
    </message>
    <message id="charinfo_combat_blessings">
        <source>Blessings %1/%2</source>
        <translation>Blessings %1/%2</translation>
    </message>
    <message id="charinfo_combat_concoctions_caption">
        <source>Active Concoctions</source>
        <translation>Active Concoctions</translation>
    </message>
    <message id="charinfo_seconds_remaining">
        <source>(%1 s left)</source>
        <translation>(%1 s left)</translation>
    </message>
    <message id="charinfo_achievement_points">
        <source>Achievement points: %1</source>
        <translation>Achievement points: %1</translation>
    </message>
    <message id="charinfo_achievements_regular">
        <source>Achievements: %1 of %2</source>
        <translation>Achievements: %1 of %2</translation>
    </message>
    <message id="charinfo_achievements_secret">
        <source>Secret achievements: %1 of %2</source>
        <translation>Secret achievements: %1 of %2</translation>
    </message>
    <message id="charinfo_achievements_grade">
        <source>Grade %1: %2</source>
        <translation>Grade %1: %2</translation>
    </message>
    <message id="charinfo_achievements_sort">
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message id="charinfo_achievements_sort_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="charinfo_achievements_sort_date">
        <source>Unlock date</source>
        <translation>Unlock date</translation>
    </message>
    <message id="charinfo_achievements_sort_grade">
        <source>Grade</source>
        <translation>Grade</translation>
    </message>
    <message id="charinfo_achievements_filter">
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message id="charinfo_achievements_filter_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_achievements_filter_locked">
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message id="charinfo_achievements_filter_discovered">
        <source>Discovered</source>
        <translation>Discovered</translation>
    </message>
    <message id="charinfo_items_inventory">
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message id="charinfo_items_stash">
        <source>Stash</source>
        <translation>Stash</translation>
    </message>
    <message id="charinfo_items_depot">
        <source>Depot</source>
        <translation>Depot</translation>
    </message>
    <message id="charinfo_items_inbox">
        <source>Inbox</source>
        <translation>Inbox</translation>
    </message>
    <message id="charinfo_items_store_inbox">
        <source>Store inbox</source>
        <translation>Store inbox</translation>
    </message>
    <message id="charinfo_items_name_tier">
        <source>%1 (tier %2)</source>
        <translation>%1 (tier %2)</translation>
    </message>
    <message id="charinfo_outfits_type_outfits">
        <source>Outfits</source>
        <translation>Outfits</translation>
    </message>
    <message id="charinfo_outfits_type_mounts">
        <source>Mounts</source>
        <translation>Mounts</translation>
    </message>
    <message id="charinfo_outfits_type_summon_skins">
        <source>Summon Skins</source>
        <translation>Summon Skins</translation>
    </message>
    <message id="charinfo_outfits_source">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="charinfo_outfits_source_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_outfits_source_standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="charinfo_outfits_source_quest">
        <source>Quest</source>
        <translation>Quest</translation>
    </message>
    <message id="charinfo_outfits_source_store">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="charinfo_store_xp_boost">
        <source>Store XP boost left: %1</source>
        <translation>Store XP boost left: %1</translation>
    </message>
    <message id="charinfo_store_daily_xp_boost">
        <source>Daily reward XP boost left: %1</source>
        <translation>Daily reward XP boost left: %1</translation>
    </message>
    <message id="charinfo_store_prey_slots">
        <source>Permanent prey slots: %1</source>
        <translation>Permanent prey slots: %1</translation>
    </message>
    <message id="charinfo_store_prey_wildcards">
        <source>Prey wildcards: %1</source>
        <translation>Prey wildcards: %1</translation>
    </message>
    <message id="charinfo_store_collection_tokens">
        <source>Collection tokens: %1</source>
        <translation>Collection tokens: %1</translation>
    </message>
    <message id="charinfo_store_charm_expansion_yes">
        <source>Charm expansion: bought</source>
        <translation>Charm expansion: bought</translation>
    </message>
    <message id="charinfo_store_charm_expansion_no">
        <source>Charm expansion: not bought</source>
        <translation>Charm expansion: not bought</translation>
    </message>
    <message id="charinfo_store_hirelings">
        <source>Hirelings: %1</source>
        <translation>Hirelings: %1</translation>
    </message>
    <message id="charinfo_store_blessings_caption">
        <source>Blessings</source>
        <translation>Blessings</translation>
    </message>
    <message id="charinfo_store_hireling_outfits_caption">
        <source>Hireling Outfits</source>
        <translation>Hireling Outfits</translation>
    </message>
    <message id="charinfo_store_house_items_caption">
        <source>House Items</source>
        <translation>House Items</translation>
    </message>
    <message id="charinfo_open_skill_wheel">
        <source>Skill Wheel</source>
        <translation>Skill Wheel</translation>
    </message>
    <message id="charinfo_character_title_current">
        <source>Current title: %1</source>
        <translation>Current title: %1</translation>
    </message>
    <message id="charinfo_character_title_clear">
        <source>Clear Title</source>
        <translation>Clear Title</translation>
    </message>
    <message id="charinfo_character_title_filter">
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message id="charinfo_character_title_filter_all">
        <source>All titles</source>
        <translation>All titles</translation>
    </message>
    <message id="charinfo_character_title_filter_permanent">
        <source>Permanent titles</source>
        <translation>Permanent titles</translation>
    </message>
    <message id="charinfo_character_title_filter_temporary">
        <source>Temporary titles</source>
        <translation>Temporary titles</translation>
    </message>
    <message id="charinfo_character_title_filter_unlocked">
        <source>Unlocked titles</source>
        <translation>Unlocked titles</translation>
    </message>
    <message id="charinfo_character_title_filter_locked">
        <source>Locked titles</source>
        <translation>Locked titles</translation>
    </message>
    <message id="charinfo_character_title_permanent">
        <source>Permanent</source>
        <translation>Permanent</translation>
    </message>
    <message id="charinfo_character_title_temporary">
        <source>Temporary</source>
        <translation>Temporary</translation>
    </message>
    <message id="charinfo_character_title_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="tutorialhintdialog_caption_alternative_controls">
        <source>Alternative Controls</source>
        <translation>Alternative Controls</translation>
    </message>
    <message id="tutorialhintdialog_caption_welcome_to_zorezude">
        <source>Welcome to Zorezude</source>
        <translation>Welcome to Zorezude</translation>
    </message>
    <message id="tutorialhintdialog_caption_vocation_change">
        <source>Your New Vocation</source>
        <translation>Your New Vocation</translation>
    </message>
    <message id="tutorialhintdialog_caption_arrival_main">
        <source>Arrival on the Main Land</source>
        <translation>Arrival on the Main Land</translation>
    </message>
    <message id="tutorial_hint_caption">
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message id="quit_game_end_tutorial_warning">
        <source>Do you really want to leave the tutorial?</source>
        <translation>Do you really want to leave the tutorial?</translation>
    </message>
    <message id="tutorial_title_vocations">
        <source>Four Vocations</source>
        <translation>Four Vocations</translation>
    </message>
    <message id="tutorial_title_combat">
        <source>Combat</source>
        <translation>Combat</translation>
    </message>
    <message id="tutorial_title_loot">
        <source>Loot</source>
        <translation>Loot</translation>
    </message>
    <message id="tutorial_text_vocation_knight">
        <source>Knights stand in front and take the blows with sword, axe or club.</source>
        <translation>Knights stand in front and take the blows with sword, axe or club.</translation>
    </message>
    <message id="tutorial_text_vocation_paladin">
        <source>Paladins shoot from a distance and heal themselves with holy spells.</source>
        <translation>Paladins shoot from a distance and heal themselves with holy spells.</translation>
    </message>
    <message id="tutorial_text_vocation_sorcerer">
        <source>Sorcerers hurl fire, ice and energy at their foes from afar.</source>
        <translation>Sorcerers hurl fire, ice and energy at their foes from afar.</translation>
    </message>
    <message id="tutorial_text_vocation_druid">
        <source>Druids heal their friends and call on the forces of nature.</source>
        <translation>Druids heal their friends and call on the forces of nature.</translation>
    </message>
    <message id="tutorial_text_combat_attacking">
        <source>Click a creature in the battle list or on the map to attack it.</source>
        <translation>Click a creature in the battle list or on the map to attack it.</translation>
    </message>
    <message id="tutorial_text_combat_healing">
        <source>Watch your hit points: eat, rest or heal before the next fight.</source>
        <translation>Watch your hit points: eat, rest or heal before the next fight.</translation>
    </message>
    <message id="tutorial_text_combat_experience">
        <source>Defeated creatures give experience; enough of it raises your level.</source>
        <translation>Defeated creatures give experience; enough of it raises your level.</translation>
    </message>
    <message id="tutorial_text_loot_looting">
        <source>Open a defeated creature's body to take what it carried.</source>
        <translation>Open a defeated creature's body to take what it carried.</translation>
    </message>
    <message id="tutorial_text_loot_selling">
        <source>Traders in the towns buy much of what you find.</source>
        <translation>Traders in the towns buy much of what you find.</translation>
    </message>
    <message id="tutorial_text_loot_bank">
        <source>Keep your gold safe in the bank of any town.</source>
        <translation>Keep your gold safe in the bank of any town.</translation>
    </message>
    <message id="tutorial_mouse_hint_drag">
        <source>Press and hold</source>
        <translation>Press and hold</translation>
    </message>
    <message id="tutorial_mouse_hint_drop">
        <source>Release here</source>
        <translation>Release here</translation>
    </message>
    <message id="tutorial_mouse_hint_first_click">
        <source>Click here first</source>
        <translation>Click here first</translation>
    </message>
    <message id="tutorial_mouse_hint_second_click">
        <source>Then click here</source>
        <translation>Then click here</translation>
    </message>
    <message id="tutorial_starter_move_object">
        <source>Grab this object:&lt;br&gt;hold the left mouse button on it.</source>
        <translation>Grab this object:&lt;br&gt;hold the left mouse button on it.</translation>
    </message>
    <message id="tutorial_starter_move_target">
        <source>Carry it onto this field&lt;br&gt;and let go of the button.</source>
        <translation>Carry it onto this field&lt;br&gt;and let go of the button.</translation>
    </message>
    <message id="npc_trade_caption">
        <source>NPC Trade</source>
        <translation>NPC Trade</translation>
    </message>
    <message id="npc_trade_configure_tooltip">
        <source>Configure the trade</source>
        <translation>Configure the trade</translation>
    </message>
    <message id="npc_trade_lenshelp_caption">
        <source>NPC Trade</source>
        <translation>NPC Trade</translation>
    </message>
    <message id="npc_trade_lenshelp">
        <source>Buy goods from a non-player character or sell your own to them. Pick a good in the list, choose the amount and press Ok. The menu of the header button sorts the list and sets the trade options.</source>
        <translation>Buy goods from a non-player character or sell your own to them. Pick a good in the list, choose the amount and press Ok. The menu of the header button sorts the list and sets the trade options.</translation>
    </message>
    <message id="npc_trade_currency">
        <source>Currency:</source>
        <translation>Currency:</translation>
    </message>
    <message id="buy">
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="sell">
        <source>Sell</source>
        <translation>Sell</translation>
    </message>
    <message id="npc_trade_sell">
        <source>Sell</source>
        <translation>Sell</translation>
    </message>
    <message id="npc_trade_buy_tooltip">
        <source>Show the goods you can buy</source>
        <translation>Show the goods you can buy</translation>
    </message>
    <message id="npc_trade_buy_checked_tooltip">
        <source>Showing the goods you can buy</source>
        <translation>Showing the goods you can buy</translation>
    </message>
    <message id="npc_trade_sell_tooltip">
        <source>Show the goods you can sell</source>
        <translation>Show the goods you can sell</translation>
    </message>
    <message id="npc_trade_sell_checked_tooltip">
        <source>Showing the goods you can sell</source>
        <translation>Showing the goods you can sell</translation>
    </message>
    <message id="npc_trade_amount">
        <source>Amount:</source>
        <translation>Amount:</translation>
    </message>
    <message id="npc_trade_price">
        <source>Price:</source>
        <translation>Price:</translation>
    </message>
    <message id="npc_trade_currency_gold">
        <source>Gold:</source>
        <translation>Gold:</translation>
    </message>
    <message id="npc_trade_currency_stock">
        <source>Stock:</source>
        <translation>Stock:</translation>
    </message>
    <message id="gold_balance_tooltip">
        <source>Carried: %1
Bank: %2</source>
        <translation>Carried: %1
Bank: %2</translation>
    </message>
    <message id="npc_trade_select_goods_to_buy_tooltip">
        <source>Select the goods you want to buy</source>
        <translation>Select the goods you want to buy</translation>
    </message>
    <message id="npc_trade_select_goods_to_sell_tooltip">
        <source>Select the goods you want to sell</source>
        <translation>Select the goods you want to sell</translation>
    </message>
    <message id="npc_trade_ok_buy_tooltip">
        <source>Buy %1 x %2 for %3</source>
        <translation>Buy %1 x %2 for %3</translation>
    </message>
    <message id="npc_trade_ok_sell_tooltip">
        <source>Sell %1 x %2 for %3</source>
        <translation>Sell %1 x %2 for %3</translation>
    </message>
    <message id="npc_trade_item_price">
        <source>%1 each</source>
        <translation>%1 each</translation>
    </message>
    <message id="npc_trade_item_price_and_weight">
        <source>%1 each, weight %2</source>
        <translation>%1 each, weight %2</translation>
    </message>
    <message id="npc_trade_allow_large_trades_without_warning">
        <source>Do you really want to %1 %2 pieces?</source>
        <translation>Do you really want to %1 %2 pieces?</translation>
    </message>
    <message id="npc_trade_sort_name">
        <source>Sort by Name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="npc_trade_sort_price">
        <source>Sort by Price</source>
        <translation>Sort by Price</translation>
    </message>
    <message id="npc_trade_sort_weight">
        <source>Sort by Weight</source>
        <translation>Sort by Weight</translation>
    </message>
    <message id="npc_trade_sort_amount">
        <source>Sort by Amount Owned</source>
        <translation>Sort by Amount Owned</translation>
    </message>
    <message id="npc_trade_sell_equipped">
        <source>Sell Equipped Items</source>
        <translation>Sell Equipped Items</translation>
    </message>
    <message id="npc_trade_buy_backpacks">
        <source>Buy in Shopping Bags</source>
        <translation>Buy in Shopping Bags</translation>
    </message>
    <message id="npc_trade_ignore_capacity">
        <source>Ignore Capacity</source>
        <translation>Ignore Capacity</translation>
    </message>
    <message id="npc_trade_show_name_filter">
        <source>Show Name Filter</source>
        <translation>Show Name Filter</translation>
    </message>
    <message id="npc_trade_allow_large_trades_without_warning_context_menue">
        <source>Trade Large Amounts Without Asking</source>
        <translation>Trade Large Amounts Without Asking</translation>
    </message>
    <message id="player_trade_select_player_to_trade">
        <source>Select a player to trade with.</source>
        <translation>Select a player to trade with.</translation>
    </message>
    <message id="player_trade_wait_for_offer">
        <source>Waiting for an offer</source>
        <translation>Waiting for an offer</translation>
    </message>
    <message id="player_trade_cancel_tooltip">
        <source>Cancel the trade</source>
        <translation>Cancel the trade</translation>
    </message>
    <message id="player_trade_accept_tooltip">
        <source>Accept the trade as both offers stand</source>
        <translation>Accept the trade as both offers stand</translation>
    </message>
    <message id="player_trade_reject_tooltip">
        <source>Reject the trade</source>
        <translation>Reject the trade</translation>
    </message>
    <message id="player_trade_lenshelp_caption">
        <source>Trade</source>
        <translation>Trade</translation>
    </message>
    <message id="player_trade_lenshelp">
        <source>The objects you offer are on the left, your partner's on the right. Left click an object to look at it, right click it for more. Once your partner has offered something, accept the trade or reject it.</source>
        <translation>The objects you offer are on the left, your partner's on the right. Left click an object to look at it, right click it for more. Once your partner has offered something, accept the trade or reject it.</translation>
    </message>
    <message id="iteminfo_pricing_caption">
        <source>Loot value based on</source>
        <translation>Loot value based on</translation>
    </message>
    <message id="iteminfo_pricing_npc">
        <source>NPC price</source>
        <translation>NPC price</translation>
    </message>
    <message id="iteminfo_pricing_market">
        <source>Market price</source>
        <translation>Market price</translation>
    </message>
    <message id="iteminfo_inspect_caption">
        <source>Item information</source>
        <translation>Item information</translation>
    </message>
    <message id="iteminfo_no_item_selected">
        <source>No item selected</source>
        <translation>No item selected</translation>
    </message>
    <message id="iteminfo_loading_second_column">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="iteminfo_npc_buy_header">
        <source>Bought by</source>
        <translation>Bought by</translation>
    </message>
    <message id="iteminfo_npc_sell_header">
        <source>Sold by</source>
        <translation>Sold by</translation>
    </message>
    <message id="iteminfo_market_average">
        <source>Average market price</source>
        <translation>Average market price</translation>
    </message>
    <message id="iteminfo_custom_loot_value">
        <source>Own loot value</source>
        <translation>Own loot value</translation>
    </message>
    <message id="insert_own_lootvalue_placeholder">
        <source>Enter a value</source>
        <translation>Enter a value</translation>
    </message>
    <message id="iteminfo_custom_value_needs_premium">
        <source>Own loot values need premium time</source>
        <translation>Own loot values need premium time</translation>
    </message>
    <message id="iteminfo_loot_value">
        <source>Loot value</source>
        <translation>Loot value</translation>
    </message>
    <message id="iteminfo_notify_on_drop">
        <source>Tell me when this item drops</source>
        <translation>Tell me when this item drops</translation>
    </message>
    <message id="iteminfo_whitelist_item">
        <source>Put on the quick loot accept list</source>
        <translation>Put on the quick loot accept list</translation>
    </message>
    <message id="iteminfo_blacklist_item">
        <source>Put on the quick loot skip list</source>
        <translation>Put on the quick loot skip list</translation>
    </message>
    <message id="iteminfo_maximum_number_of_blacklisted_items">
        <source>Your quick loot list is full.</source>
        <translation>Your quick loot list is full.</translation>
    </message>
    <message id="iteminfo_npcdata">
        <source>%1 %2 - %3 (%4)</source>
        <translation>%1 %2 - %3 (%4)</translation>
    </message>
    <message id="iteminfo_npcdata_common_currency">
        <source>gold</source>
        <translation>gold</translation>
    </message>
    <message id="iteminfo_npcdata_other_currency">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="iteminfo_npc_multiple_locations">
        <source>several places</source>
        <translation>several places</translation>
    </message>
    <message id="passage_tooltip">
        <source>Passage to %1</source>
        <translation>Passage to %1</translation>
    </message>
    <message id="viewpoint_tooltip">
        <source>Viewpoint</source>
        <translation>Viewpoint</translation>
    </message>
    <message id="active_raid_tooltip">
        <source>A raid is going on here</source>
        <translation>A raid is going on here</translation>
    </message>
    <message id="player_position_tooltip">
        <source>You are here</source>
        <translation>You are here</translation>
    </message>
    <message id="house_owned_tooltip">
        <source>Owned</source>
        <translation>Owned</translation>
    </message>
    <message id="house_auctioned_tooltip">
        <source>Up for auction</source>
        <translation>Up for auction</translation>
    </message>
    <message id="house_not_auctionable_tooltip">
        <source>Not for auction</source>
        <translation>Not for auction</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints_caption">
        <source>Explore Subarea</source>
        <translation>Explore Subarea</translation>
    </message>
    <message id="cyclopediamap_confirm_generate_viewpoints">
        <source>Do you want to start exploring %1?</source>
        <translation>Do you want to start exploring %1?</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints">
        <source>Do you want to restart exploring %1? The viewpoints found so far will be lost.</source>
        <translation>Do you want to restart exploring %1? The viewpoints found so far will be lost.</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints_other">
        <source>Do you want to start exploring %1? Your exploration of %2 will be given up.</source>
        <translation>Do you want to start exploring %1? Your exploration of %2 will be given up.</translation>
    </message>
    <message id="cyclopediamap_confirm_donate_caption">
        <source>Donate Gold</source>
        <translation>Donate Gold</translation>
    </message>
    <message id="cyclopediamap_confirm_donate_area">
        <source>Do you want to donate %2 gold to %1?</source>
        <translation>Do you want to donate %2 gold to %1?</translation>
    </message>
    <message id="cyclopedia_map_area">
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message id="cyclopedia_map_subarea">
        <source>Subarea</source>
        <translation>Subarea</translation>
    </message>
    <message id="cyclopedia_map_passage">
        <source>Passage</source>
        <translation>Passage</translation>
    </message>
    <message id="cyclopedia_map_information_panel_show_all">
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message id="cyclopedia_map_navigation_caption">
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message id="cyclopedia_map_center_on_player">
        <source>Centre on your character</source>
        <translation>Centre on your character</translation>
    </message>
    <message id="cyclopedia_map_display_caption">
        <source>Map markers</source>
        <translation>Map markers</translation>
    </message>
    <message id="cyclopedia_map_information_caption">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="cyclopedia_map_floor">
        <source>Floor %1</source>
        <translation>Floor %1</translation>
    </message>
    <message id="cyclopedia_map_current_area">
        <source>You are in: %1</source>
        <translation>You are in: %1</translation>
    </message>
    <message id="cyclopedia_map_time_of_day">
        <source>Time of day</source>
        <translation>Time of day</translation>
    </message>
    <message id="cyclopedia_map_explored">
        <source>Explored: %1%</source>
        <translation>Explored: %1%</translation>
    </message>
    <message id="cyclopedia_map_viewpoints">
        <source>Viewpoints found: %1 of %2</source>
        <translation>Viewpoints found: %1 of %2</translation>
    </message>
    <message id="cyclopedia_map_start_exploring">
        <source>Start exploring</source>
        <translation>Start exploring</translation>
    </message>
    <message id="cyclopedia_map_reset_exploring">
        <source>Restart exploring</source>
        <translation>Restart exploring</translation>
    </message>
    <message id="cyclopedia_map_donated">
        <source>Donated: %1 of %2 gold</source>
        <translation>Donated: %1 of %2 gold</translation>
    </message>
    <message id="cyclopedia_map_rejects_donations">
        <source>This area takes no donations.</source>
        <translation>This area takes no donations.</translation>
    </message>
    <message id="cyclopedia_map_donate">
        <source>Donate</source>
        <translation>Donate</translation>
    </message>
    <message id="cyclopedia_map_donation_amount_placeholder">
        <source>Amount of gold</source>
        <translation>Amount of gold</translation>
    </message>
    <message id="cyclopedia_map_common_creatures">
        <source>Common creatures</source>
        <translation>Common creatures</translation>
    </message>
    <message id="cyclopedia_map_rare_creatures">
        <source>Rare creatures</source>
        <translation>Rare creatures</translation>
    </message>
    <message id="cyclopedia_map_dynamic_creatures">
        <source>Changing creatures</source>
        <translation>Changing creatures</translation>
    </message>
    <message id="cyclopedia_map_npc_markers">
        <source>NPCs</source>
        <translation>NPCs</translation>
    </message>
    <message id="cyclopedia_map_passages">
        <source>Passages</source>
        <translation>Passages</translation>
    </message>
    <message id="cyclopedia_map_houses">
        <source>Houses</source>
        <translation>Houses</translation>
    </message>
    <message id="cyclopedia_map_marker_kind">
        <source>Marker %1</source>
        <translation>Marker %1</translation>
    </message>
    <message id="cyclopedia_map_level_separator">
        <source>Level separator</source>
        <translation>Level separator</translation>
    </message>
    <message id="cyclopedia_map_surface_view">
        <source>Satellite view</source>
        <translation>Satellite view</translation>
    </message>
    <message id="cyclopedia_map_no_selection">
        <source>Click an area, a subarea or a passage on the map.</source>
        <translation>Click an area, a subarea or a passage on the map.</translation>
    </message>
    <message id="damageinput_caption_short">
        <source>Input Analyser</source>
        <translation>Input Analyser</translation>
    </message>
    <message id="damageinput_options_tooltip">
        <source>Options of the input analyser</source>
        <translation>Options of the input analyser</translation>
    </message>
    <message id="damageinput_summary_caption">
        <source>Damage Taken</source>
        <translation>Damage Taken</translation>
    </message>
    <message id="damageinput_total">
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message id="damageinput_maximum">
        <source>Max. DPS:</source>
        <translation>Max. DPS:</translation>
    </message>
    <message id="damageinput_graph_damage_label">
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message id="damageinput_damagetype_caption">
        <source>Damage Types</source>
        <translation>Damage Types</translation>
    </message>
    <message id="damageinput_damage_with_percentage">
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message id="damageinput_nodata">
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message id="damageinput_damagesource_caption">
        <source>Damage Sources</source>
        <translation>Damage Sources</translation>
    </message>
    <message id="damageinput_damage_percentage_only">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="damageinput_damage_absolute">
        <source>%1 damage</source>
        <translation>%1 damage</translation>
    </message>
    <message id="damageinput_caption">
        <source>Input Analyser</source>
        <translation>Input Analyser</translation>
    </message>
    <message id="damageinput_lenshelp">
        <source>Shows the damage your character took: the total, the most within one second, a graph over time and the split by damage type and by source. Click a source to see its damage types; click it again or the caption of its details to close them.</source>
        <translation>Shows the damage your character took: the total, the most within one second, a graph over time and the split by damage type and by source. Click a source to see its damage types; click it again or the caption of its details to close them.</translation>
    </message>
    <message id="damageinput_other_damage_source">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="damageinput_reset">
        <source>Reset Data</source>
        <translation>Reset Data</translation>
    </message>
    <message id="damageinput_show_recent_values">
        <source>Show Values of the Last Minutes</source>
        <translation>Show Values of the Last Minutes</translation>
    </message>
    <message id="damageinput_show_session_values">
        <source>Show Values of the Session</source>
        <translation>Show Values of the Session</translation>
    </message>
    <message id="damageinput_show_graph">
        <source>Show Graph</source>
        <translation>Show Graph</translation>
    </message>
    <message id="damageinput_show_types_list">
        <source>Show Damage Types</source>
        <translation>Show Damage Types</translation>
    </message>
    <message id="damageinput_show_sources_list">
        <source>Show Damage Sources</source>
        <translation>Show Damage Sources</translation>
    </message>
    <message id="huntinganalyser_caption">
        <source>Hunting Session Analyser</source>
        <translation>Hunting Session Analyser</translation>
    </message>
    <message id="huntinganalyser_options_tooltip">
        <source>Options of the hunting session analyser</source>
        <translation>Options of the hunting session analyser</translation>
    </message>
    <message id="huntinganalyser_base_xpgain">
        <source>Raw XP Gain</source>
        <translation>Raw XP Gain</translation>
    </message>
    <message id="huntinganalyser_xpgain">
        <source>XP Gain</source>
        <translation>XP Gain</translation>
    </message>
    <message id="huntinganalyser_base_xp_per_hour">
        <source>Raw XP/h</source>
        <translation>Raw XP/h</translation>
    </message>
    <message id="huntinganalyser_xp_per_hour">
        <source>XP/h</source>
        <translation>XP/h</translation>
    </message>
    <message id="huntinganalyser_dph">
        <source>Damage/h</source>
        <translation>Damage/h</translation>
    </message>
    <message id="huntinganalyser_hph">
        <source>Healing/h</source>
        <translation>Healing/h</translation>
    </message>
    <message id="huntinganalyser_killed_monsters">
        <source>Killed Monsters</source>
        <translation>Killed Monsters</translation>
    </message>
    <message id="huntinganalyser_no_kills">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="huntinganalyser_looted_items">
        <source>Looted Items</source>
        <translation>Looted Items</translation>
    </message>
    <message id="huntinganalyser_no_loot">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="huntinganalyser_lenshelp_caption">
        <source>Hunting Session Analyser</source>
        <translation>Hunting Session Analyser</translation>
    </message>
    <message id="huntinganalyser_lenshelp">
        <source>Sums up your hunting session: its length, the experience gained, the value of the loot and of the supplies used with their balance, the damage dealt and the healing done, the monsters killed and the items looted. The options menu resets the session and copies or saves it.</source>
        <translation>Sums up your hunting session: its length, the experience gained, the value of the loot and of the supplies used with their balance, the damage dealt and the healing done, the monsters killed and the items looted. The options menu resets the session and copies or saves it.</translation>
    </message>
    <message id="huntinganalyser_item">
        <source>%1x %2</source>
        <translation>%1x %2</translation>
    </message>
    <message id="huntinganalyser_monster">
        <source>%1x %2</source>
        <translation>%1x %2</translation>
    </message>
    <message id="huntinganalyser_reset_session">
        <source>Reset Session</source>
        <translation>Reset Session</translation>
    </message>
    <message id="huntinganalyser_show_base_xp">
        <source>Show Raw XP</source>
        <translation>Show Raw XP</translation>
    </message>
    <message id="huntinganalyser_save_data_to_file">
        <source>Save Session to Text File</source>
        <translation>Save Session to Text File</translation>
    </message>
    <message id="huntinganalyser_save_data_to_json">
        <source>Save Session to JSON File</source>
        <translation>Save Session to JSON File</translation>
    </message>
    <message id="huntinganalyser_session_start">
        <source>Session start</source>
        <translation>Session start</translation>
    </message>
    <message id="huntinganalyser_session_end">
        <source>Session end</source>
        <translation>Session end</translation>
    </message>
    <message id="huntinganalyser_session_length">
        <source>Session length</source>
        <translation>Session length</translation>
    </message>
    <message id="Count">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="huntinganalyser_session_export_file_name">
        <source>hunting_session_%1.%2</source>
        <translation>hunting_session_%1.%2</translation>
    </message>
    <message id="huntinganalyser_session_saved">
        <source>The hunting session was saved to %1.</source>
        <translation>The hunting session was saved to %1.</translation>
    </message>
    <message id="managecontainer_use_main_backpack_as_fallback">
        <source>Use main backpack as fallback</source>
        <translation>Use main backpack as fallback</translation>
    </message>
    <message id="managecontainer_use_main_backpack_as_fallback_tooltip">
        <source>When no container is assigned to a category, or the assigned one is full, the main backpack takes the objects.</source>
        <translation>When no container is assigned to a category, or the assigned one is full, the main backpack takes the objects.</translation>
    </message>
    <message id="managecontainer_group_loot">
        <source>Loot Container</source>
        <translation>Loot Container</translation>
    </message>
    <message id="managecontainer_group_obtain">
        <source>Obtain Container</source>
        <translation>Obtain Container</translation>
    </message>
    <message id="managecontainer_only_premium_category_tooltip">
        <source>Only premium players can assign a container to this category.</source>
        <translation>Only premium players can assign a container to this category.</translation>
    </message>
    <message id="managecontainer_clear_button_tooltip">
        <source>Clear the container of %1</source>
        <translation>Clear the container of %1</translation>
    </message>
    <message id="managecontainer_select_button_tooltip">
        <source>Select a container in your inventory, a container or your depot</source>
        <translation>Select a container in your inventory, a container or your depot</translation>
    </message>
    <message id="managecontainer_blacklist_whitelist_caption">
        <source>Quick Loot Filter</source>
        <translation>Quick Loot Filter</translation>
    </message>
    <message id="managecontainer_blacklist">
        <source>Skip listed objects</source>
        <translation>Skip listed objects</translation>
    </message>
    <message id="managecontainer_whitelist">
        <source>Loot only listed objects</source>
        <translation>Loot only listed objects</translation>
    </message>
    <message id="managecontainer_delete_loot_blacklist">
        <source>Clear Skip List</source>
        <translation>Clear Skip List</translation>
    </message>
    <message id="managecontainer_delete_loot_whitelist">
        <source>Clear Loot List</source>
        <translation>Clear Loot List</translation>
    </message>
    <message id="managecontainer_add_to_loot_blacklist">
        <source>Add to Skip List</source>
        <translation>Add to Skip List</translation>
    </message>
    <message id="managecontainer_add_to_loot_whitelist">
        <source>Add to Loot List</source>
        <translation>Add to Loot List</translation>
    </message>
    <message id="managecontainer_loot_container_for_premium">
        <source>You can assign a loot and an obtain container to every category.</source>
        <translation>You can assign a loot and an obtain container to every category.</translation>
    </message>
    <message id="managecontainer_loot_container_for_free">
        <source>You can assign containers to the default category only.</source>
        <translation>You can assign containers to the default category only.</translation>
    </message>
    <message id="managecontainer_filter_options_for_premium">
        <source>Your quick loot filter applies to every category.</source>
        <translation>Your quick loot filter applies to every category.</translation>
    </message>
    <message id="managecontainer_filter_options_for_free">
        <source>Your quick loot filter applies to the default category only.</source>
        <translation>Your quick loot filter applies to the default category only.</translation>
    </message>
    <message id="managecontainer_remove_from_loot_blacklist_button_tooltip">
        <source>Remove from the skip list</source>
        <translation>Remove from the skip list</translation>
    </message>
    <message id="managecontainer_remove_from_loot_whitelist_button_tooltip">
        <source>Remove from the loot list</source>
        <translation>Remove from the loot list</translation>
    </message>
    <message id="managecontainer_confirm_clear_whitelist_caption">
        <source>Clear Loot List</source>
        <translation>Clear Loot List</translation>
    </message>
    <message id="managecontainer_confirm_clear_whitelist_text">
        <source>Do you really want to remove every object from your loot list?</source>
        <translation>Do you really want to remove every object from your loot list?</translation>
    </message>
    <message id="managecontainer_confirm_clear_blacklist_caption">
        <source>Clear Skip List</source>
        <translation>Clear Skip List</translation>
    </message>
    <message id="managecontainer_confirm_clear_blacklist_text">
        <source>Do you really want to remove every object from your skip list?</source>
        <translation>Do you really want to remove every object from your skip list?</translation>
    </message>
    <message id="managecontainer_invalid_container_caption">
        <source>Invalid Container</source>
        <translation>Invalid Container</translation>
    </message>
    <message id="managecontainer_invalid_container_text">
        <source>Please select a container that lies in your inventory, in an open container or in your depot.</source>
        <translation>Please select a container that lies in your inventory, in an open container or in your depot.</translation>
    </message>
    <message id="stash_caption">
        <source>Supply Stash</source>
        <translation>Supply Stash</translation>
    </message>
    <message id="stash_free_slots">
        <source>Free slots: %1</source>
        <translation>Free slots: %1</translation>
    </message>
    <message id="stash_no_trader_filter">
        <source>Bought by any trader or none</source>
        <translation>Bought by any trader or none</translation>
    </message>
    <message id="bought_by">
        <source>Bought by</source>
        <translation>Bought by</translation>
    </message>
    <message id="market_buy_offers_nocount">
        <source>Buy Offers</source>
        <translation>Buy Offers</translation>
    </message>
    <message id="market_sell_offers_nocount">
        <source>Sell Offers</source>
        <translation>Sell Offers</translation>
    </message>
    <message id="market_message_caption">
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message id="market_name_with_tier">
        <source>%1 (Tier %2)</source>
        <translation>%1 (Tier %2)</translation>
    </message>
    <message id="market_stats_armor">
        <source>Armor: %1</source>
        <translation>Armor: %1</translation>
    </message>
    <message id="market_stats_attack">
        <source>Attack: %1</source>
        <translation>Attack: %1</translation>
    </message>
    <message id="market_stats_capacity">
        <source>Capacity: %1</source>
        <translation>Capacity: %1</translation>
    </message>
    <message id="market_stats_defence">
        <source>Defence: %1</source>
        <translation>Defence: %1</translation>
    </message>
    <message id="market_stats_description">
        <source>Description: %1</source>
        <translation>Description: %1</translation>
    </message>
    <message id="market_stats_expires_after">
        <source>Expires after: %1</source>
        <translation>Expires after: %1</translation>
    </message>
    <message id="market_stats_protection">
        <source>Protection: %1</source>
        <translation>Protection: %1</translation>
    </message>
    <message id="market_stats_minimum_level">
        <source>Minimum level: %1</source>
        <translation>Minimum level: %1</translation>
    </message>
    <message id="market_stats_minimum_magic_level">
        <source>Minimum magic level: %1</source>
        <translation>Minimum magic level: %1</translation>
    </message>
    <message id="market_stats_vocations">
        <source>Vocations: %1</source>
        <translation>Vocations: %1</translation>
    </message>
    <message id="market_stats_spell">
        <source>Spell: %1</source>
        <translation>Spell: %1</translation>
    </message>
    <message id="market_stats_skill_boost">
        <source>Skill boost: %1</source>
        <translation>Skill boost: %1</translation>
    </message>
    <message id="market_stats_charges">
        <source>Charges: %1</source>
        <translation>Charges: %1</translation>
    </message>
    <message id="market_stats_weapon_type">
        <source>Weapon type: %1</source>
        <translation>Weapon type: %1</translation>
    </message>
    <message id="market_stats_weight">
        <source>Weight: %1</source>
        <translation>Weight: %1</translation>
    </message>
    <message id="market_stats_augments">
        <source>Augments: %1</source>
        <translation>Augments: %1</translation>
    </message>
    <message id="market_stats_imbuement_slots">
        <source>Imbuement slots: %1</source>
        <translation>Imbuement slots: %1</translation>
    </message>
    <message id="market_stats_magic_shield_capacity">
        <source>Magic shield capacity: %1</source>
        <translation>Magic shield capacity: %1</translation>
    </message>
    <message id="market_stats_cleave">
        <source>Cleave: %1</source>
        <translation>Cleave: %1</translation>
    </message>
    <message id="market_stats_damage_reflection">
        <source>Damage reflection: %1</source>
        <translation>Damage reflection: %1</translation>
    </message>
    <message id="market_stats_maximum_range_bonus">
        <source>Maximum range bonus: %1</source>
        <translation>Maximum range bonus: %1</translation>
    </message>
    <message id="market_stats_classification">
        <source>Classification: %1</source>
        <translation>Classification: %1</translation>
    </message>
    <message id="market_stats_tier">
        <source>Tier: %1</source>
        <translation>Tier: %1</translation>
    </message>
    <message id="market_stats_number_of_transactions">
        <source>Number of transactions: %1</source>
        <translation>Number of transactions: %1</translation>
    </message>
    <message id="market_stats_highest_price">
        <source>Highest price: %1</source>
        <translation>Highest price: %1</translation>
    </message>
    <message id="market_stats_average_price">
        <source>Average price: %1</source>
        <translation>Average price: %1</translation>
    </message>
    <message id="market_stats_lowest_price">
        <source>Lowest price: %1</source>
        <translation>Lowest price: %1</translation>
    </message>
    <message id="market_status_active">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="market_status_canceled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="market_status_sold">
        <source>Sold</source>
        <translation>Sold</translation>
    </message>
    <message id="market_status_bought">
        <source>Bought</source>
        <translation>Bought</translation>
    </message>
    <message id="market">
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message id="market_my_offers">
        <source>My Offers</source>
        <translation>My Offers</translation>
    </message>
    <message id="market_offer_history">
        <source>Offer History</source>
        <translation>Offer History</translation>
    </message>
    <message id="market_offers_button">
        <source>Offers</source>
        <translation>Offers</translation>
    </message>
    <message id="market_current_offers_button">
        <source>Current Offers</source>
        <translation>Current Offers</translation>
    </message>
    <message id="market_amount_header">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="market_piece_price_header">
        <source>Piece Price</source>
        <translation>Piece Price</translation>
    </message>
    <message id="market_total_price_header">
        <source>Total Price</source>
        <translation>Total Price</translation>
    </message>
    <message id="market_ends_at_header">
        <source>Ends at</source>
        <translation>Ends at</translation>
    </message>
    <message id="market_sell_button">
        <source>Sell</source>
        <translation>Sell</translation>
    </message>
    <message id="market_anonymous_offer">
        <source>Anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message id="market_offer_price">
        <source>Price:</source>
        <translation>Price:</translation>
    </message>
    <message id="market_offer_gross_profit">
        <source>Gross profit:</source>
        <translation>Gross profit:</translation>
    </message>
    <message id="market_offer_fee">
        <source>Fee:</source>
        <translation>Fee:</translation>
    </message>
    <message id="market_offer_total_price">
        <source>Total price:</source>
        <translation>Total price:</translation>
    </message>
    <message id="market_offer_total_profit">
        <source>Total profit:</source>
        <translation>Total profit:</translation>
    </message>
    <message id="market_create_offer_button">
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message id="market_open_store">
        <source>Buy %1 in the Store</source>
        <translation>Buy %1 in the Store</translation>
    </message>
    <message id="market_details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="market_statistics">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="market_sell_offers">
        <source>Sell Offers (%1)</source>
        <translation>Sell Offers (%1)</translation>
    </message>
    <message id="market_buy_offers">
        <source>Buy Offers (%1)</source>
        <translation>Buy Offers (%1)</translation>
    </message>
    <message id="market_item_name_header">
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message id="market_ended_at_header">
        <source>Ended at</source>
        <translation>Ended at</translation>
    </message>
    <message id="market_cancel_offer_button">
        <source>Cancel Offer</source>
        <translation>Cancel Offer</translation>
    </message>
    <message id="market_show_locker_only">
        <source>Show depot items only</source>
        <translation>Show depot items only</translation>
    </message>
    <message id="houses_filter_all_states">
        <source>All States</source>
        <translation>All States</translation>
    </message>
    <message id="houses_filter_auctioned">
        <source>Auctioned</source>
        <translation>Auctioned</translation>
    </message>
    <message id="houses_filter_rented">
        <source>Rented</source>
        <translation>Rented</translation>
    </message>
    <message id="houses_filter_houses_flats">
        <source>Houses and Flats</source>
        <translation>Houses and Flats</translation>
    </message>
    <message id="houses_filter_guildhalls">
        <source>Guildhalls</source>
        <translation>Guildhalls</translation>
    </message>
    <message id="houses_sort_by_name">
        <source>Sort by Name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="houses_sort_by_size">
        <source>Sort by Size</source>
        <translation>Sort by Size</translation>
    </message>
    <message id="houses_sort_by_rent">
        <source>Sort by Rent</source>
        <translation>Sort by Rent</translation>
    </message>
    <message id="houses_sort_by_bid">
        <source>Sort by Bid</source>
        <translation>Sort by Bid</translation>
    </message>
    <message id="houses_sort_by_auction_end">
        <source>Sort by Auction End</source>
        <translation>Sort by Auction End</translation>
    </message>
    <message id="houses_amount_singular">
        <source>house</source>
        <translation>house</translation>
    </message>
    <message id="houses_amount_plural">
        <source>houses</source>
        <translation>houses</translation>
    </message>
    <message id="houses_action_confirm_caption">
        <source>Confirm House Action</source>
        <translation>Confirm House Action</translation>
    </message>
    <message id="houses_action_confirm_bid_message">
        <source>Do you want to bid on %1? Your bid limit will be %2 gold. The rent is %3 gold per month.</source>
        <translation>Do you want to bid on %1? Your bid limit will be %2 gold. The rent is %3 gold per month.</translation>
    </message>
    <message id="houses_action_confirm_move_out_message">
        <source>Do you want to move out of %1? The house will be yours until %2.</source>
        <translation>Do you want to move out of %1? The house will be yours until %2.</translation>
    </message>
    <message id="houses_action_confirm_transfer_message">
        <source>Do you want to transfer %1 to %2 on %3 for %4 gold?</source>
        <translation>Do you want to transfer %1 to %2 on %3 for %4 gold?</translation>
    </message>
    <message id="houses_action_confirm_cancel_move_out_message">
        <source>Do you want to stay in %1 instead of moving out on %2?</source>
        <translation>Do you want to stay in %1 instead of moving out on %2?</translation>
    </message>
    <message id="houses_action_confirm_cancel_transfer_message">
        <source>Do you want to cancel the transfer of %1 on %2 to %3?</source>
        <translation>Do you want to cancel the transfer of %1 on %2 to %3?</translation>
    </message>
    <message id="houses_action_confirm_accept_transfer_message">
        <source>Do you want to take over %1 from %2 on %3 for %4 gold?</source>
        <translation>Do you want to take over %1 from %2 on %3 for %4 gold?</translation>
    </message>
    <message id="houses_action_confirm_reject_transfer_message">
        <source>Do you want to refuse %1, offered to you by %2?</source>
        <translation>Do you want to refuse %1, offered to you by %2?</translation>
    </message>
    <message id="houses_actions_result_caption">
        <source>House Action</source>
        <translation>House Action</translation>
    </message>
    <message id="houses_actions_bid_success">
        <source>Your bid has been placed.</source>
        <translation>Your bid has been placed.</translation>
    </message>
    <message id="houses_actions_bid_success_outbidden">
        <source>Your bid has been placed, but another bidder's limit is still higher.</source>
        <translation>Your bid has been placed, but another bidder's limit is still higher.</translation>
    </message>
    <message id="houses_actions_move_out_success">
        <source>You will move out on the chosen day.</source>
        <translation>You will move out on the chosen day.</translation>
    </message>
    <message id="houses_actions_transfer_success">
        <source>The transfer has been offered.</source>
        <translation>The transfer has been offered.</translation>
    </message>
    <message id="houses_actions_cancel_move_out_success">
        <source>You will not move out.</source>
        <translation>You will not move out.</translation>
    </message>
    <message id="houses_actions_cancel_transfer_success">
        <source>The transfer has been cancelled.</source>
        <translation>The transfer has been cancelled.</translation>
    </message>
    <message id="houses_actions_accept_transfer_success">
        <source>You have accepted the transfer.</source>
        <translation>You have accepted the transfer.</translation>
    </message>
    <message id="houses_actions_reject_transfer_success">
        <source>You have refused the transfer.</source>
        <translation>You have refused the transfer.</translation>
    </message>
    <message id="houses_actions_bid_failed">
        <source>Your bid could not be placed.</source>
        <translation>Your bid could not be placed.</translation>
    </message>
    <message id="houses_actions_move_out_failed">
        <source>You cannot move out.</source>
        <translation>You cannot move out.</translation>
    </message>
    <message id="houses_actions_transfer_failed">
        <source>The house cannot be transferred.</source>
        <translation>The house cannot be transferred.</translation>
    </message>
    <message id="houses_actions_cancel_move_out_failed">
        <source>The move-out cannot be cancelled.</source>
        <translation>The move-out cannot be cancelled.</translation>
    </message>
    <message id="houses_actions_cancel_transfer_failed">
        <source>The transfer cannot be cancelled.</source>
        <translation>The transfer cannot be cancelled.</translation>
    </message>
    <message id="houses_actions_accept_transfer_failed">
        <source>The transfer cannot be accepted.</source>
        <translation>The transfer cannot be accepted.</translation>
    </message>
    <message id="houses_actions_reject_transfer_failed">
        <source>The transfer cannot be refused.</source>
        <translation>The transfer cannot be refused.</translation>
    </message>
    <message id="houses_action_name_bid">
        <source>Bid</source>
        <translation>Bid</translation>
    </message>
    <message id="houses_action_name_move_out">
        <source>Move Out</source>
        <translation>Move Out</translation>
    </message>
    <message id="houses_action_name_transfer">
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="houses_action_name_cancel_move_out">
        <source>Cancel Move Out</source>
        <translation>Cancel Move Out</translation>
    </message>
    <message id="houses_action_name_cancel_transfer">
        <source>Cancel Transfer</source>
        <translation>Cancel Transfer</translation>
    </message>
    <message id="houses_action_name_accept_transfer">
        <source>Accept Transfer</source>
        <translation>Accept Transfer</translation>
    </message>
    <message id="houses_action_name_reject_transfer">
        <source>Reject Transfer</source>
        <translation>Reject Transfer</translation>
    </message>
    <message id="houses_action_dialog_form_not_completed_tooltip">
        <source>Fill in every field with a valid value first.</source>
        <translation>Fill in every field with a valid value first.</translation>
    </message>
    <message id="houses_action_dialog_bid_less_than_current_hover_text">
        <source>Your limit is not above the current bid.</source>
        <translation>Your limit is not above the current bid.</translation>
    </message>
    <message id="houses_state_auction_caption">
        <source>Auction</source>
        <translation>Auction</translation>
    </message>
    <message id="houses_state_empty_caption">
        <source>Unoccupied</source>
        <translation>Unoccupied</translation>
    </message>
    <message id="houses_state_rented_caption">
        <source>Rented</source>
        <translation>Rented</translation>
    </message>
    <message id="houses_state_updating_caption">
        <source>Updating</source>
        <translation>Updating</translation>
    </message>
    <message id="houses_state_transfer_pending_caption">
        <source>Transfer Pending</source>
        <translation>Transfer Pending</translation>
    </message>
    <message id="houses_state_move_out_pending_caption">
        <source>Move Out Pending</source>
        <translation>Move Out Pending</translation>
    </message>
    <message id="houses_state_auction_bid">
        <source>Highest bid:</source>
        <translation>Highest bid:</translation>
    </message>
    <message id="houses_state_auction_end">
        <source>Ends in %1</source>
        <translation>Ends in %1</translation>
    </message>
    <message id="houses_your_house_tooltip">
        <source>This is your house.</source>
        <translation>This is your house.</translation>
    </message>
    <message id="houses_outgoing_transfer_tooltip">
        <source>You are transferring this house.</source>
        <translation>You are transferring this house.</translation>
    </message>
    <message id="houses_incoming_transfer_tooltip">
        <source>This house is offered to you.</source>
        <translation>This house is offered to you.</translation>
    </message>
    <message id="houses_house_is_shop_tooltip">
        <source>This house is a shop.</source>
        <translation>This house is a shop.</translation>
    </message>
    <message id="houses_scheduled_for_renovation_toolitp">
        <source>This house is being renovated and cannot be rented.</source>
        <translation>This house is being renovated and cannot be rented.</translation>
    </message>
    <message id="houses_details_auction_no_bids">
        <source>No bid has been placed yet.</source>
        <translation>No bid has been placed yet.</translation>
    </message>
    <message id="houses_details_unoccupied">
        <source>Nobody lives here and the house is not auctioned.</source>
        <translation>Nobody lives here and the house is not auctioned.</translation>
    </message>
    <message id="houses_details_updating">
        <source>The house data is being updated. Press %1 if nothing changes.</source>
        <translation>The house data is being updated. Press %1 if nothing changes.</translation>
    </message>
    <message id="houses_details_label_sqm">
        <source>sqm</source>
        <translation>sqm</translation>
    </message>
    <message id="houses_details_label_beds">
        <source>Beds:</source>
        <translation>Beds:</translation>
    </message>
    <message id="houses_details_label_rent">
        <source>Rent:</source>
        <translation>Rent:</translation>
    </message>
    <message id="houses_details_label_size">
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message id="houses_details_label_highest_bidder">
        <source>Highest bidder:</source>
        <translation>Highest bidder:</translation>
    </message>
    <message id="houses_details_label_highest_bid">
        <source>Highest bid:</source>
        <translation>Highest bid:</translation>
    </message>
    <message id="houses_details_label_auction_end">
        <source>Auction ends:</source>
        <translation>Auction ends:</translation>
    </message>
    <message id="houses_details_label_own_limit">
        <source>Your limit:</source>
        <translation>Your limit:</translation>
    </message>
    <message id="houses_label_rentee">
        <source>Rented by:</source>
        <translation>Rented by:</translation>
    </message>
    <message id="houses_details_label_paid_until">
        <source>Paid until:</source>
        <translation>Paid until:</translation>
    </message>
    <message id="houses_details_label_new_owner">
        <source>New owner:</source>
        <translation>New owner:</translation>
    </message>
    <message id="houses_details_label_transfer_date">
        <source>Transfer date:</source>
        <translation>Transfer date:</translation>
    </message>
    <message id="houses_details_label_transfer_price">
        <source>Price:</source>
        <translation>Price:</translation>
    </message>
    <message id="houses_details_label_move_out_date">
        <source>Moving out:</source>
        <translation>Moving out:</translation>
    </message>
    <message id="houses_action_dialog_label_limit">
        <source>Bid limit:</source>
        <translation>Bid limit:</translation>
    </message>
    <message id="houses_action_dialog_label_date">
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message id="houses_action_dialog_label_new_owner">
        <source>New owner:</source>
        <translation>New owner:</translation>
    </message>
    <message id="houses_action_dialog_label_price">
        <source>Price:</source>
        <translation>Price:</translation>
    </message>
    <message id="houses_action_dialog_guildhall_info">
        <source>I know that the guild's bank account pays a guildhall's rent.</source>
        <translation>I know that the guild's bank account pays a guildhall's rent.</translation>
    </message>
    <message id="houses_action_dialog_confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="houses_action_dialog_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="houses_error_message_bid4">
        <source>You moved out or lost a house recently. You can bid again after %1.</source>
        <translation>You moved out or lost a house recently. You can bid again after %1.</translation>
    </message>
    <message id="houses_error_message_bid12">
        <source>You own %1 of this kind and may own at most %2.</source>
        <translation>You own %1 of this kind and may own at most %2.</translation>
    </message>
    <message id="houses_error_message_bid13">
        <source>You own %1 and may own at most %2.</source>
        <translation>You own %1 and may own at most %2.</translation>
    </message>
    <message id="houses_error_message_own_house1">
        <source>You are not the owner of this house.</source>
        <translation>You are not the owner of this house.</translation>
    </message>
    <message id="houses_error_message_own_house2">
        <source>A transfer is already pending.</source>
        <translation>A transfer is already pending.</translation>
    </message>
    <message id="houses_error_message_own_house3">
        <source>A move-out is already pending.</source>
        <translation>A move-out is already pending.</translation>
    </message>
    <message id="houses_error_message_own_house4">
        <source>The house is not rented.</source>
        <translation>The house is not rented.</translation>
    </message>
    <message id="houses_error_message_own_house5">
        <source>The date is not valid.</source>
        <translation>The date is not valid.</translation>
    </message>
    <message id="houses_error_message_own_house6">
        <source>The date lies too far ahead.</source>
        <translation>The date lies too far ahead.</translation>
    </message>
    <message id="houses_error_message_own_house7">
        <source>The new owner does not exist.</source>
        <translation>The new owner does not exist.</translation>
    </message>
    <message id="houses_error_message_own_house8">
        <source>The new owner is the current owner.</source>
        <translation>The new owner is the current owner.</translation>
    </message>
    <message id="houses_error_message_own_house9">
        <source>The price is not valid.</source>
        <translation>The price is not valid.</translation>
    </message>
    <message id="houses_error_message_own_house10">
        <source>The new owner cannot own another house.</source>
        <translation>The new owner cannot own another house.</translation>
    </message>
    <message id="houses_error_message_own_house11">
        <source>The new owner has no premium time.</source>
        <translation>The new owner has no premium time.</translation>
    </message>
    <message id="houses_error_message_own_house12">
        <source>The new owner is not in your guild.</source>
        <translation>The new owner is not in your guild.</translation>
    </message>
    <message id="houses_error_message_own_house13">
        <source>Only a guild leader can do this.</source>
        <translation>Only a guild leader can do this.</translation>
    </message>
    <message id="houses_error_message_own_house14">
        <source>The guild cannot own another guildhall.</source>
        <translation>The guild cannot own another guildhall.</translation>
    </message>
    <message id="houses_error_message_own_house15">
        <source>Nothing is pending to cancel.</source>
        <translation>Nothing is pending to cancel.</translation>
    </message>
    <message id="houses_error_message_own_house16">
        <source>The transfer has already been accepted.</source>
        <translation>The transfer has already been accepted.</translation>
    </message>
    <message id="houses_error_message_own_house17">
        <source>The house is being renovated.</source>
        <translation>The house is being renovated.</translation>
    </message>
    <message id="houses_error_message_own_house18">
        <source>Your account is not allowed to do this.</source>
        <translation>Your account is not allowed to do this.</translation>
    </message>
    <message id="houses_error_message_own_house19">
        <source>You are not allowed to do this while in a fight.</source>
        <translation>You are not allowed to do this while in a fight.</translation>
    </message>
    <message id="houses_error_message_own_house20">
        <source>The server save is too near.</source>
        <translation>The server save is too near.</translation>
    </message>
    <message id="houses_error_message_own_house21">
        <source>The character is banished.</source>
        <translation>The character is banished.</translation>
    </message>
    <message id="houses_error_message_own_house22">
        <source>The house is a guildhall.</source>
        <translation>The house is a guildhall.</translation>
    </message>
    <message id="houses_error_message_own_house23">
        <source>The house is not a guildhall.</source>
        <translation>The house is not a guildhall.</translation>
    </message>
    <message id="houses_error_message_own_house24">
        <source>The new owner's account is locked.</source>
        <translation>The new owner's account is locked.</translation>
    </message>
    <message id="houses_error_message_own_house25">
        <source>The world does not allow this.</source>
        <translation>The world does not allow this.</translation>
    </message>
    <message id="houses_error_message_own_house26">
        <source>Your bank account cannot pay the fee.</source>
        <translation>Your bank account cannot pay the fee.</translation>
    </message>
    <message id="houses_error_message_own_house27">
        <source>Try again in a moment.</source>
        <translation>Try again in a moment.</translation>
    </message>
    <message id="houses_error_message_own_house28">
        <source>The action is not possible now.</source>
        <translation>The action is not possible now.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer1">
        <source>The house is not offered to you.</source>
        <translation>The house is not offered to you.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer2">
        <source>You have already accepted.</source>
        <translation>You have already accepted.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer3">
        <source>You cannot own another house.</source>
        <translation>You cannot own another house.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer4">
        <source>You have no premium time.</source>
        <translation>You have no premium time.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer5">
        <source>Your bank account cannot pay the price.</source>
        <translation>Your bank account cannot pay the price.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer6">
        <source>The offer has been withdrawn.</source>
        <translation>The offer has been withdrawn.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer7">
        <source>The offer has expired.</source>
        <translation>The offer has expired.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer8">
        <source>You are not in the guild.</source>
        <translation>You are not in the guild.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer9">
        <source>Only a guild leader can do this.</source>
        <translation>Only a guild leader can do this.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer10">
        <source>The guild cannot own another guildhall.</source>
        <translation>The guild cannot own another guildhall.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer11">
        <source>Your account is not allowed to do this.</source>
        <translation>Your account is not allowed to do this.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer12">
        <source>The character is banished.</source>
        <translation>The character is banished.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer13">
        <source>The server save is too near.</source>
        <translation>The server save is too near.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer14">
        <source>You are not allowed to do this while in a fight.</source>
        <translation>You are not allowed to do this while in a fight.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer15">
        <source>The house is being renovated.</source>
        <translation>The house is being renovated.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer16">
        <source>The world does not allow this.</source>
        <translation>The world does not allow this.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer17">
        <source>Try again in a moment.</source>
        <translation>Try again in a moment.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer18">
        <source>The action is not possible now.</source>
        <translation>The action is not possible now.</translation>
    </message>
    <message id="houses_error_message_bid1">
        <source>The auction is over.</source>
        <translation>The auction is over.</translation>
    </message>
    <message id="houses_error_message_bid2">
        <source>The house is not auctioned.</source>
        <translation>The house is not auctioned.</translation>
    </message>
    <message id="houses_error_message_bid3">
        <source>You have no premium time.</source>
        <translation>You have no premium time.</translation>
    </message>
    <message id="houses_error_message_bid5">
        <source>Your bank account cannot cover the bid.</source>
        <translation>Your bank account cannot cover the bid.</translation>
    </message>
    <message id="houses_error_message_bid6">
        <source>The bid is too low.</source>
        <translation>The bid is too low.</translation>
    </message>
    <message id="houses_error_message_bid7">
        <source>The bid is too high.</source>
        <translation>The bid is too high.</translation>
    </message>
    <message id="houses_error_message_bid8">
        <source>You already lead this auction with a higher limit.</source>
        <translation>You already lead this auction with a higher limit.</translation>
    </message>
    <message id="houses_error_message_bid9">
        <source>Your account is not allowed to bid.</source>
        <translation>Your account is not allowed to bid.</translation>
    </message>
    <message id="houses_error_message_bid10">
        <source>The character is banished.</source>
        <translation>The character is banished.</translation>
    </message>
    <message id="houses_error_message_bid11">
        <source>You already bid on another house.</source>
        <translation>You already bid on another house.</translation>
    </message>
    <message id="houses_error_message_bid14">
        <source>Only a guild leader can bid on a guildhall.</source>
        <translation>Only a guild leader can bid on a guildhall.</translation>
    </message>
    <message id="houses_error_message_bid15">
        <source>The guild's bank account cannot cover the bid.</source>
        <translation>The guild's bank account cannot cover the bid.</translation>
    </message>
    <message id="houses_error_message_bid16">
        <source>The house is being renovated.</source>
        <translation>The house is being renovated.</translation>
    </message>
    <message id="houses_error_message_bid17">
        <source>You are not allowed to bid while in a fight.</source>
        <translation>You are not allowed to bid while in a fight.</translation>
    </message>
    <message id="houses_error_message_bid18">
        <source>The server save is too near.</source>
        <translation>The server save is too near.</translation>
    </message>
    <message id="houses_error_message_bid19">
        <source>The character is too new.</source>
        <translation>The character is too new.</translation>
    </message>
    <message id="houses_error_message_bid20">
        <source>The world does not allow this.</source>
        <translation>The world does not allow this.</translation>
    </message>
    <message id="houses_error_message_bid21">
        <source>The house cannot be auctioned.</source>
        <translation>The house cannot be auctioned.</translation>
    </message>
    <message id="houses_error_message_bid22">
        <source>Try again in a moment.</source>
        <translation>Try again in a moment.</translation>
    </message>
    <message id="houses_error_message_bid23">
        <source>The bid is not possible now.</source>
        <translation>The bid is not possible now.</translation>
    </message>
    <message id="houses_show_on_map">
        <source>Show on Map</source>
        <translation>Show on Map</translation>
    </message>
    <message id="skill_wheel_dialog_name_dummy">
        <source>Unknown Character</source>
        <translation>Unknown Character</translation>
    </message>
    <message id="skill_wheel_atelier_destroy_confirm_dialog_title">
        <source>Destroy Gem</source>
        <translation>Destroy Gem</translation>
    </message>
    <message id="skill_wheel_atelier_destroy_confirm_dialog_text">
        <source>Do you really want to destroy this gem? It is gone for good.</source>
        <translation>Do you really want to destroy this gem? It is gone for good.</translation>
    </message>
    <message id="skill_wheel_atelier_sockets_caption">
        <source>Vessel Sockets</source>
        <translation>Vessel Sockets</translation>
    </message>
    <message id="skill_wheel_atelier_gemdetails_caption">
        <source>Gem Details</source>
        <translation>Gem Details</translation>
    </message>
    <message id="skill_wheel_atelier_no_gem_selection">
        <source>Select a gem to see its details.</source>
        <translation>Select a gem to see its details.</translation>
    </message>
    <message id="skill_wheel_atelier_domain_affinity">
        <source>Domain Affinity:</source>
        <translation>Domain Affinity:</translation>
    </message>
    <message id="skill_wheel_atelier_mod_inactive">
        <source>(inactive)</source>
        <translation>(inactive)</translation>
    </message>
    <message id="skill_wheel_atelier_socket">
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message id="skill_wheel_atelier_unsocket">
        <source>Unsocket</source>
        <translation>Unsocket</translation>
    </message>
    <message id="skill_wheel_atelier_socket_not_premium">
        <source>Only characters with premium time can socket gems.</source>
        <translation>Only characters with premium time can socket gems.</translation>
    </message>
    <message id="skill_wheel_atelier_socket_not_in_temple">
        <source>Gems can only be socketed while the wheel may be changed, in a temple.</source>
        <translation>Gems can only be socketed while the wheel may be changed, in a temple.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity">
        <source>Change Domain</source>
        <translation>Change Domain</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_tooltip">
        <source>Moves the gem into another domain for %1 gold.</source>
        <translation>Moves the gem into another domain for %1 gold.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_last_gem">
        <source>The last gem of a domain keeps its domain.</source>
        <translation>The last gem of a domain keeps its domain.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_not_premium">
        <source>Only characters with premium time can change the domain of a gem.</source>
        <translation>Only characters with premium time can change the domain of a gem.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_not_in_temple">
        <source>The domain of a gem can only be changed in a temple.</source>
        <translation>The domain of a gem can only be changed in a temple.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_gem_socketed">
        <source>Take the gem out of its socket first.</source>
        <translation>Take the gem out of its socket first.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_changes_not_applied">
        <source>The gem is still socketed in the applied wheel: apply your changes first.</source>
        <translation>The gem is still socketed in the applied wheel: apply your changes first.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_still_locked">
        <source>Unlock the gem first.</source>
        <translation>Unlock the gem first.</translation>
    </message>
    <message id="skill_wheel_atelier_change_affinity_insufficient_money">
        <source>You need %1 gold.</source>
        <translation>You need %1 gold.</translation>
    </message>
    <message id="skill_wheel_atelier_destroy">
        <source>Destroy</source>
        <translation>Destroy</translation>
    </message>
    <message id="skill_wheel_atelier_destroy_last_gem">
        <source>The last gem of a domain cannot be destroyed.</source>
        <translation>The last gem of a domain cannot be destroyed.</translation>
    </message>
    <message id="skill_wheel_atelier_destroy_not_premium">
        <source>Only characters with premium time can destroy gems.</source>
        <translation>Only characters with premium time can destroy gems.</translation>
    </message>
    <message id="skill_wheel_atelier_destroy_not_in_temple">
        <source>Gems can only be destroyed in a temple.</source>
        <translation>Gems can only be destroyed in a temple.</translation>
    </message>
    <message id="skill_wheel_atelier_destroy_still_socketed">
        <source>Take the gem out of its socket first.</source>
        <translation>Take the gem out of its socket first.</translation>
    </message>
    <message id="skill_wheel_atelier_destroy_changes_not_applied">
        <source>The gem is still socketed in the applied wheel: apply your changes first.</source>
        <translation>The gem is still socketed in the applied wheel: apply your changes first.</translation>
    </message>
    <message id="skill_wheel_atelier_destroy_still_locked">
        <source>Unlock the gem first.</source>
        <translation>Unlock the gem first.</translation>
    </message>
    <message id="skill_wheel_atelier_relevation_caption">
        <source>Reveal Gems</source>
        <translation>Reveal Gems</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_tooltip">
        <source>Revealing an unrevealed gem gives it a domain and its modifiers by chance.</source>
        <translation>Revealing an unrevealed gem gives it a domain and its modifiers by chance.</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_name_count">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="skill_wheel_atelier_reveal">
        <source>Reveal</source>
        <translation>Reveal</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_insufficient_money">
        <source>You need %1 gold.</source>
        <translation>You need %1 gold.</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_no_unrevealed_gems">
        <source>You have no unrevealed gem of this quality.</source>
        <translation>You have no unrevealed gem of this quality.</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_too_many_gems">
        <source>You cannot keep more than %1 revealed gems.</source>
        <translation>You cannot keep more than %1 revealed gems.</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_not_premium">
        <source>Only characters with premium time can reveal gems.</source>
        <translation>Only characters with premium time can reveal gems.</translation>
    </message>
    <message id="skill_wheel_atelier_reveal_not_in_temple">
        <source>Gems can only be revealed in a temple.</source>
        <translation>Gems can only be revealed in a temple.</translation>
    </message>
    <message id="skill_wheel_atelier_domain_affinity_filter_all">
        <source>All Domains</source>
        <translation>All Domains</translation>
    </message>
    <message id="skill_wheel_atelier_gem_quality_filter_all">
        <source>All Qualities</source>
        <translation>All Qualities</translation>
    </message>
    <message id="skill_wheel_atelier_gem_show_locked_only">
        <source>Locked gems only</source>
        <translation>Locked gems only</translation>
    </message>
    <message id="skill_wheel_atelier_page_count_total">
        <source>Page %1 of %2 (%3 gems)</source>
        <translation>Page %1 of %2 (%3 gems)</translation>
    </message>
    <message id="skill_wheel_atelier_lock_button_tooltip">
        <source>Locks or unlocks the gem; a locked gem can neither be destroyed nor moved to another domain.</source>
        <translation>Locks or unlocks the gem; a locked gem can neither be destroyed nor moved to another domain.</translation>
    </message>
    <message id="skill_wheel_atelier_lock_not_in_temple">
        <source>Gems can only be locked in a temple.</source>
        <translation>Gems can only be locked in a temple.</translation>
    </message>
    <message id="currency_view_preywildcard_tooltip">
        <source>Prey Wildcards</source>
        <translation>Prey Wildcards</translation>
    </message>
    <message id="disabled">
        <source>disabled</source>
        <translation>disabled</translation>
    </message>
    <message id="enabled">
        <source>enabled</source>
        <translation>enabled</translation>
    </message>
    <message id="prey_auto_extend">
        <source>Automatic Extension</source>
        <translation>Automatic Extension</translation>
    </message>
    <message id="prey_auto_reroll">
        <source>Automatic Bonus Reroll</source>
        <translation>Automatic Bonus Reroll</translation>
    </message>
    <message id="prey_bonus_description_bonus_xp">
        <source>You gain %1% more experience from this creature.</source>
        <translation>You gain %1% more experience from this creature.</translation>
    </message>
    <message id="prey_bonus_description_damage_boost">
        <source>You deal %1% more damage to this creature.</source>
        <translation>You deal %1% more damage to this creature.</translation>
    </message>
    <message id="prey_bonus_description_damage_reduction">
        <source>You take %1% less damage from this creature.</source>
        <translation>You take %1% less damage from this creature.</translation>
    </message>
    <message id="prey_bonus_description_improved_loot">
        <source>This creature drops loot %1% more often.</source>
        <translation>This creature drops loot %1% more often.</translation>
    </message>
    <message id="prey_bonus_description_name_none">
        <source>No bonus has been rolled for this slot yet.</source>
        <translation>No bonus has been rolled for this slot yet.</translation>
    </message>
    <message id="prey_bonus_reroll">
        <source>Bonus Reroll</source>
        <translation>Bonus Reroll</translation>
    </message>
    <message id="prey_bonus_type_bonus_xp">
        <source>Experience Bonus</source>
        <translation>Experience Bonus</translation>
    </message>
    <message id="prey_bonus_type_damage_boost">
        <source>Damage Boost</source>
        <translation>Damage Boost</translation>
    </message>
    <message id="prey_bonus_type_damage_reduction">
        <source>Damage Reduction</source>
        <translation>Damage Reduction</translation>
    </message>
    <message id="prey_bonus_type_improved_loot">
        <source>Improved Loot</source>
        <translation>Improved Loot</translation>
    </message>
    <message id="prey_bonus_type_name_none">
        <source>No Bonus</source>
        <translation>No Bonus</translation>
    </message>
    <message id="prey_caption">
        <source>Prey</source>
        <translation>Prey</translation>
    </message>
    <message id="prey_choose_prey">
        <source>Choose Prey</source>
        <translation>Choose Prey</translation>
    </message>
    <message id="prey_confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="prey_confirm_enable_auto_prey_extension_description">
        <source>Turn on %1? Every time the prey runs out, %2 %3 are spent to keep it going.</source>
        <translation>Turn on %1? Every time the prey runs out, %2 %3 are spent to keep it going.</translation>
    </message>
    <message id="prey_confirm_list_reroll_caption">
        <source>Reroll the List</source>
        <translation>Reroll the List</translation>
    </message>
    <message id="prey_confirm_list_reroll_free">
        <source>Your free list reroll is ready. Reroll the list now?</source>
        <translation>Your free list reroll is ready. Reroll the list now?</translation>
    </message>
    <message id="prey_confirm_list_reroll_normal">
        <source>Rerolling the list costs %1 gold. You have %2 gold. Reroll the list?</source>
        <translation>Rerolling the list costs %1 gold. You have %2 gold. Reroll the list?</translation>
    </message>
    <message id="prey_confirm_list_reroll_not_possible">
        <source>You have %1 gold, but rerolling the list costs %2 gold.</source>
        <translation>You have %1 gold, but rerolling the list costs %2 gold.</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard">
        <source>This costs %1 of your %2 %3. Go ahead?</source>
        <translation>This costs %1 of your %2 %3. Go ahead?</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard_last">
        <source>This uses up your last %1 %2. Go ahead?</source>
        <translation>This uses up your last %1 %2. Go ahead?</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard_not_possible">
        <source>You do not have enough %1 for this.</source>
        <translation>You do not have enough %1 for this.</translation>
    </message>
    <message id="prey_confirm_using_prey_wildcard_caption">
        <source>Spend Prey Wildcards</source>
        <translation>Spend Prey Wildcards</translation>
    </message>
    <message id="prey_empty_star">
        <source>☆</source>
        <translation>☆</translation>
    </message>
    <message id="prey_filled_star">
        <source>★</source>
        <translation>★</translation>
    </message>
    <message id="prey_get_more_prey_wildcards_tooltip">
        <source>Get more prey wildcards in the store</source>
        <translation>Get more prey wildcards in the store</translation>
    </message>
    <message id="prey_hover_auto_reroll">
        <source>When the prey runs out, its bonus is rerolled automatically and the prey goes on. Each time costs prey wildcards.</source>
        <translation>When the prey runs out, its bonus is rerolled automatically and the prey goes on. Each time costs prey wildcards.</translation>
    </message>
    <message id="prey_hover_bonus_reroll">
        <source>Reroll the bonus of this prey for prey wildcards.</source>
        <translation>Reroll the bonus of this prey for prey wildcards.</translation>
    </message>
    <message id="prey_hover_bonus_reroll_get_more_in_store">
        <source>You need more prey wildcards to reroll the bonus. Get them in the store.</source>
        <translation>You need more prey wildcards to reroll the bonus. Get them in the store.</translation>
    </message>
    <message id="prey_hover_bonus_reroll_inactive">
        <source>Only an active prey has a bonus to reroll.</source>
        <translation>Only an active prey has a bonus to reroll.</translation>
    </message>
    <message id="prey_hover_bonus_reroll_shorter">
        <source>The new bonus is never lower than the current one, and the time left starts anew.</source>
        <translation>The new bonus is never lower than the current one, and the time left starts anew.</translation>
    </message>
    <message id="prey_hover_choose_prey_reactivate">
        <source>Pick any creature of your bestiary as your prey.</source>
        <translation>Pick any creature of your bestiary as your prey.</translation>
    </message>
    <message id="prey_hover_choose_prey_reactivate_too_expensive">
        <source>You need more prey wildcards to pick a creature of your choice.</source>
        <translation>You need more prey wildcards to pick a creature of your choice.</translation>
    </message>
    <message id="prey_hover_choose_prey_switch_creature">
        <source>Swap your prey for any creature of your bestiary and keep the bonus.</source>
        <translation>Swap your prey for any creature of your bestiary and keep the bonus.</translation>
    </message>
    <message id="prey_hover_confirm_disabled">
        <source>Select a creature first.</source>
        <translation>Select a creature first.</translation>
    </message>
    <message id="prey_hover_confirm_reactivate">
        <source>Make the selected creature your prey.</source>
        <translation>Make the selected creature your prey.</translation>
    </message>
    <message id="prey_hover_confirm_switch_creature">
        <source>Make the selected creature your prey and keep the bonus.</source>
        <translation>Make the selected creature your prey and keep the bonus.</translation>
    </message>
    <message id="prey_hover_creature_reactivate">
        <source>This slot has no prey at the moment.</source>
        <translation>This slot has no prey at the moment.</translation>
    </message>
    <message id="prey_hover_creature_switch_creature">
        <source>This is your current prey.</source>
        <translation>This is your current prey.</translation>
    </message>
    <message id="prey_hover_currency_spend_warning">
        <source>Prey wildcards are spent once you confirm.</source>
        <translation>Prey wildcards are spent once you confirm.</translation>
    </message>
    <message id="prey_hover_list_reroll_reactivate">
        <source>Roll a new list of creatures to choose your prey from.</source>
        <translation>Roll a new list of creatures to choose your prey from.</translation>
    </message>
    <message id="prey_hover_list_reroll_reactivate_too_expensive">
        <source>You do not have enough gold for a new list.</source>
        <translation>You do not have enough gold for a new list.</translation>
    </message>
    <message id="prey_hover_list_reroll_switch_creature">
        <source>Roll a new list of creatures; the current prey ends.</source>
        <translation>Roll a new list of creatures; the current prey ends.</translation>
    </message>
    <message id="prey_hover_lock_prey">
        <source>When the prey runs out, the same creature and bonus go on. Each time costs prey wildcards.</source>
        <translation>When the prey runs out, the same creature and bonus go on. Each time costs prey wildcards.</translation>
    </message>
    <message id="prey_hover_prey_view_active">
        <source>Prey: %1, time left: %2, bonus %3 %4</source>
        <translation>Prey: %1, time left: %2, bonus %3 %4</translation>
    </message>
    <message id="prey_hover_prey_view_inactive">
        <source>This slot is free. Roll a list or choose a creature to get a prey.</source>
        <translation>This slot is free. Roll a list or choose a creature to get a prey.</translation>
    </message>
    <message id="prey_hover_prey_view_locked">
        <source>This slot is locked.</source>
        <translation>This slot is locked.</translation>
    </message>
    <message id="prey_hover_reactivate">
        <source>The slot becomes active again with the creature you pick from the new list.</source>
        <translation>The slot becomes active again with the creature you pick from the new list.</translation>
    </message>
    <message id="prey_hover_refresh">
        <source>A list reroll is free once the recharge is done.</source>
        <translation>A list reroll is free once the recharge is done.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_available">
        <source>A free list reroll is available.</source>
        <translation>A free list reroll is available.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_recharge">
        <source>Free list rerolls recharge over twenty hours.</source>
        <translation>Free list rerolls recharge over twenty hours.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_wait">
        <source>The next free list reroll is in %1.</source>
        <translation>The next free list reroll is in %1.</translation>
    </message>
    <message id="prey_hover_unlock_permanently">
        <source>Unlock this slot for good in the store.</source>
        <translation>Unlock this slot for good in the store.</translation>
    </message>
    <message id="prey_hover_unlock_temporarily">
        <source>Premium time unlocks this slot while it lasts.</source>
        <translation>Premium time unlocks this slot while it lasts.</translation>
    </message>
    <message id="prey_huntingtask_function">
        <source>Hunting Tasks</source>
        <translation>Hunting Tasks</translation>
    </message>
    <message id="prey_inactive">
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="prey_information_not_available">
        <source>The prey information has not arrived yet.</source>
        <translation>The prey information has not arrived yet.</translation>
    </message>
    <message id="prey_list_reroll">
        <source>List Reroll</source>
        <translation>List Reroll</translation>
    </message>
    <message id="prey_lock_prey">
        <source>Lock Prey</source>
        <translation>Lock Prey</translation>
    </message>
    <message id="prey_locked">
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message id="prey_need_to_reach_main_caption">
        <source>Prey Not Available</source>
        <translation>Prey Not Available</translation>
    </message>
    <message id="prey_need_to_reach_main_text">
        <source>Prey opens once your character has reached the main world.</source>
        <translation>Prey opens once your character has reached the main world.</translation>
    </message>
    <message id="prey_preyview_function">
        <source>Prey Creatures</source>
        <translation>Prey Creatures</translation>
    </message>
    <message id="prey_reactivate">
        <source>Reactivate</source>
        <translation>Reactivate</translation>
    </message>
    <message id="prey_select_your_prey">
        <source>Select your prey</source>
        <translation>Select your prey</translation>
    </message>
    <message id="prey_selected">
        <source>Selected: %1</source>
        <translation>Selected: %1</translation>
    </message>
    <message id="prey_unlock_permanently">
        <source>Unlock Permanently</source>
        <translation>Unlock Permanently</translation>
    </message>
    <message id="prey_unlock_temporarily">
        <source>Unlock with Premium</source>
        <translation>Unlock with Premium</translation>
    </message>
    <message id="prey_widget_tooltip_click_widget">
        <source>Click to open the prey dialog.</source>
        <translation>Click to open the prey dialog.</translation>
    </message>
    <message id="prey_widget_tooltip_inactive">
        <source>No prey. Click to open the prey dialog.</source>
        <translation>No prey. Click to open the prey dialog.</translation>
    </message>
    <message id="preyhuntingtask_bonus_text">
        <source>A reward of four stars or more gives bonus tokens.</source>
        <translation>A reward of four stars or more gives bonus tokens.</translation>
    </message>
    <message id="preyhuntingtask_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="preyhuntingtask_confirm_cancel_task">
        <source>Cancelling the task costs %1 gold. You have %2 gold. Cancel the task?</source>
        <translation>Cancelling the task costs %1 gold. You have %2 gold. Cancel the task?</translation>
    </message>
    <message id="preyhuntingtask_confirm_cancel_task_caption">
        <source>Cancel the Hunting Task</source>
        <translation>Cancel the Hunting Task</translation>
    </message>
    <message id="preyhuntingtask_confirm_start_task">
        <source>Start this hunting task?</source>
        <translation>Start this hunting task?</translation>
    </message>
    <message id="preyhuntingtask_confirm_start_task_caption">
        <source>Start a Hunting Task</source>
        <translation>Start a Hunting Task</translation>
    </message>
    <message id="preyhuntingtask_confirm_using_prey_wildcard_caption">
        <source>Spend Prey Wildcards</source>
        <translation>Spend Prey Wildcards</translation>
    </message>
    <message id="preyhuntingtask_exhausted_caption">
        <source>Exhausted</source>
        <translation>Exhausted</translation>
    </message>
    <message id="preyhuntingtask_finish">
        <source>Claim</source>
        <translation>Claim</translation>
    </message>
    <message id="preyhuntingtask_hover_amount_hint">
        <source>The larger amount pays more tokens.</source>
        <translation>The larger amount pays more tokens.</translation>
    </message>
    <message id="preyhuntingtask_hover_cancel_task">
        <source>Cancel the running task for gold.</source>
        <translation>Cancel the running task for gold.</translation>
    </message>
    <message id="preyhuntingtask_hover_confirm_selection">
        <source>Start hunting the selected creature.</source>
        <translation>Start hunting the selected creature.</translation>
    </message>
    <message id="preyhuntingtask_hover_exhausted">
        <source>This slot rests until its list rerolls.</source>
        <translation>This slot rests until its list rerolls.</translation>
    </message>
    <message id="preyhuntingtask_hover_finish_task">
        <source>Claim the tokens of the finished task.</source>
        <translation>Claim the tokens of the finished task.</translation>
    </message>
    <message id="preyhuntingtask_hover_increase_reward">
        <source>A reroll can raise the reward up to %1 tokens.</source>
        <translation>A reroll can raise the reward up to %1 tokens.</translation>
    </message>
    <message id="preyhuntingtask_hover_list_reroll">
        <source>Roll a new list of creatures for gold.</source>
        <translation>Roll a new list of creatures for gold.</translation>
    </message>
    <message id="preyhuntingtask_hover_locked_slot">
        <source>This hunting-task slot is locked.</source>
        <translation>This hunting-task slot is locked.</translation>
    </message>
    <message id="preyhuntingtask_hover_reward_reroll">
        <source>Reroll the star rating of the reward for prey wildcards.</source>
        <translation>Reroll the star rating of the reward for prey wildcards.</translation>
    </message>
    <message id="preyhuntingtask_hover_running">
        <source>Hunting %1: %2 of %3 killed. Reward %4, %5 tokens.</source>
        <translation>Hunting %1: %2 of %3 killed. Reward %4, %5 tokens.</translation>
    </message>
    <message id="preyhuntingtask_hover_select_all">
        <source>Choose from every creature of your bestiary for prey wildcards.</source>
        <translation>Choose from every creature of your bestiary for prey wildcards.</translation>
    </message>
    <message id="preyhuntingtask_hover_select_prey">
        <source>Select the creature you want to hunt.</source>
        <translation>Select the creature you want to hunt.</translation>
    </message>
    <message id="preyhuntingtask_hover_selected">
        <source>%1: hunt %2 for %3 to %4 tokens.</source>
        <translation>%1: hunt %2 for %3 to %4 tokens.</translation>
    </message>
    <message id="preyhuntingtask_hover_unlock_slot_permanently">
        <source>Unlock this hunting-task slot for good in the store.</source>
        <translation>Unlock this hunting-task slot for good in the store.</translation>
    </message>
    <message id="preyhuntingtask_hover_unlock_slot_temporarily">
        <source>Premium time unlocks this hunting-task slot while it lasts.</source>
        <translation>Premium time unlocks this hunting-task slot while it lasts.</translation>
    </message>
    <message id="preyhuntingtask_hunting_caption">
        <source>Hunting: %1</source>
        <translation>Hunting: %1</translation>
    </message>
    <message id="preyhuntingtask_hunting_completed_caption">
        <source>Completed: %1</source>
        <translation>Completed: %1</translation>
    </message>
    <message id="preyhuntingtask_reward_reroll">
        <source>Reroll</source>
        <translation>Reroll</translation>
    </message>
    <message id="preyhuntingtask_select_all">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="preyhuntingtask_select_your_hunt">
        <source>Select your hunt</source>
        <translation>Select your hunt</translation>
    </message>
    <message id="preyhuntingtask_selected">
        <source>Selected: %1</source>
        <translation>Selected: %1</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_click_widget">
        <source>Click to open the hunting tasks.</source>
        <translation>Click to open the hunting tasks.</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_exhausted">
        <source>This hunting-task slot is exhausted. Click to open the hunting tasks.</source>
        <translation>This hunting-task slot is exhausted. Click to open the hunting tasks.</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_inactive">
        <source>No hunting task. Click to open the hunting tasks.</source>
        <translation>No hunting task. Click to open the hunting tasks.</translation>
    </message>
    <message id="preywidget_lenshelp">
        <source>Shows your prey creatures and hunting tasks. Click a list to open the prey dialog.</source>
        <translation>Shows your prey creatures and hunting tasks. Click a list to open the prey dialog.</translation>
    </message>
    <message id="preywidget_lenshelp_caption">
        <source>Prey Widget</source>
        <translation>Prey Widget</translation>
    </message>
    <message id="bosstiary_bane">
        <source>Bane</source>
        <translation>Bane</translation>
    </message>
    <message id="bosstiary_archfoe">
        <source>Archfoe</source>
        <translation>Archfoe</translation>
    </message>
    <message id="bosstiary_nemesis">
        <source>Nemesis</source>
        <translation>Nemesis</translation>
    </message>
    <message id="bosstiary_rarity_tooltip">
        <source>%1: prowess grants %2 boss points, expertise %3, mastery %4.</source>
        <translation>%1: prowess grants %2 boss points, expertise %3, mastery %4.</translation>
    </message>
    <message id="bosstracker_caption">
        <source>Boss Cooldowns</source>
        <translation>Boss Cooldowns</translation>
    </message>
    <message id="bosstracker_options_tooltip">
        <source>Sort the boss cooldowns</source>
        <translation>Sort the boss cooldowns</translation>
    </message>
    <message id="bosstracker_no_unlocked_bosses">
        <source>Defeat a boss to see its cooldown here.</source>
        <translation>Defeat a boss to see its cooldown here.</translation>
    </message>
    <message id="bosstracker_sort_remaining_cooldown">
        <source>Sort by remaining cooldown</source>
        <translation>Sort by remaining cooldown</translation>
    </message>
    <message id="bosstracker_sort_name">
        <source>Sort by name</source>
        <translation>Sort by name</translation>
    </message>
    <message id="bosstracker_lenshelp_caption">
        <source>Boss Cooldowns</source>
        <translation>Boss Cooldowns</translation>
    </message>
    <message id="bosstracker_lenshelp">
        <source>Lists the bosses you have defeated with the time until you can fight each again. Type in the search field to find a boss by name, click a boss to open it in the bosstiary.</source>
        <translation>Lists the bosses you have defeated with the time until you can fight each again. Type in the search field to find a boss by name, click a boss to open it in the bosstiary.</translation>
    </message>
    <message id="bosstiary_bosspoints_boosted_boss_text">
        <source>Today's boosted boss: %1</source>
        <translation>Today's boosted boss: %1</translation>
    </message>
    <message id="bosstiary_bosspoints_current_killbonus_text">
        <source>Kill bonus: %1</source>
        <translation>Kill bonus: %1</translation>
    </message>
    <message id="bosstiary_bosspoints_current_lootbonus_text">
        <source>Loot bonus: %1%</source>
        <translation>Loot bonus: %1%</translation>
    </message>
    <message id="bosstiary_bosspoints_progress_caption">
        <source>Boss Points</source>
        <translation>Boss Points</translation>
    </message>
    <message id="bosstiary_bosspoints_text">
        <source>Collected boss points:</source>
        <translation>Collected boss points:</translation>
    </message>
    <message id="bosstiary_bosspoints_unlock_lootbonus_text">
        <source>Loot bonus of your slots: %1%, at the next step: %2%</source>
        <translation>Loot bonus of your slots: %1%, at the next step: %2%</translation>
    </message>
    <message id="bosstiary_bosspoints_unlock_lootbonus_tooltip">
        <source>Each grade you reach with a boss earns boss points. More boss points raise the loot bonus of the bosses in your slots.</source>
        <translation>Each grade you reach with a boss earns boss points. More boss points raise the loot bonus of the bosses in your slots.</translation>
    </message>
    <message id="bosstiary_caption_configured_slot">
        <source>Slot %1: %2</source>
        <translation>Slot %1: %2</translation>
    </message>
    <message id="bosstiary_caption_selection_button">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="bosstiary_caption_selection_slot">
        <source>Slot %1: choose a boss</source>
        <translation>Slot %1: choose a boss</translation>
    </message>
    <message id="bosstiary_caption_slot_not_active">
        <source>Slot %1: locked</source>
        <translation>Slot %1: locked</translation>
    </message>
    <message id="bosstiary_configured_slot_boosted">
        <source>This boss is boosted today, so the slot gives no further bonus.</source>
        <translation>This boss is boosted today, so the slot gives no further bonus.</translation>
    </message>
    <message id="bosstiary_configured_slot_clear_button">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="bosstiary_configured_slot_clear_button_tooltip">
        <source>Clearing the slot costs %1 gold coins.</source>
        <translation>Clearing the slot costs %1 gold coins.</translation>
    </message>
    <message id="bosstiary_configured_slot_lootbonus_text">
        <source>Loot bonus: %1%</source>
        <translation>Loot bonus: %1%</translation>
    </message>
    <message id="bosstiary_expertise">
        <source>Expertise</source>
        <translation>Expertise</translation>
    </message>
    <message id="bosstiary_expertise_explanation_tooltip">
        <source>Expertise is reached at the second kill requirement of a boss's rarity.</source>
        <translation>Expertise is reached at the second kill requirement of a boss's rarity.</translation>
    </message>
    <message id="bosstiary_few_kills">
        <source>Few kills</source>
        <translation>Few kills</translation>
    </message>
    <message id="bosstiary_free_podium_received">
        <source>Podium Received</source>
        <translation>Podium Received</translation>
    </message>
    <message id="bosstiary_mastery">
        <source>Mastery</source>
        <translation>Mastery</translation>
    </message>
    <message id="bosstiary_mastery_explanation_tooltip">
        <source>Mastery is reached at the third kill requirement of a boss's rarity.</source>
        <translation>Mastery is reached at the third kill requirement of a boss's rarity.</translation>
    </message>
    <message id="bosstiary_no_kills">
        <source>No kills</source>
        <translation>No kills</translation>
    </message>
    <message id="bosstiary_prowess">
        <source>Prowess</source>
        <translation>Prowess</translation>
    </message>
    <message id="bosstiary_prowess_explanation_tooltip">
        <source>Prowess is reached at the first kill requirement of a boss's rarity.</source>
        <translation>Prowess is reached at the first kill requirement of a boss's rarity.</translation>
    </message>
    <message id="bosstiary_slot_not_active_text">
        <source>This slot opens at %1 boss points.</source>
        <translation>This slot opens at %1 boss points.</translation>
    </message>
    <message id="bosstiary_slot_not_active_text_first_slot">
        <source>This slot opens once you have reached prowess with any boss.</source>
        <translation>This slot opens once you have reached prowess with any boss.</translation>
    </message>
    <message id="bosstiary_track_boss_checkbox">
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message id="bosstiary_track_boss_tooltip">
        <source>Show this boss in the bosstiary tracker.</source>
        <translation>Show this boss in the bosstiary tracker.</translation>
    </message>
    <message id="bosstiary_unknown_boss_name">
        <source>Unknown Boss</source>
        <translation>Unknown Boss</translation>
    </message>
    <message id="bosstiary_untrack_boss_tooltip">
        <source>Remove this boss from the bosstiary tracker.</source>
        <translation>Remove this boss from the bosstiary tracker.</translation>
    </message>
    <message id="cyclopedia_dialog_caption">
        <source>Cyclopedia</source>
        <translation>Cyclopedia</translation>
    </message>
    <message id="cyclopedia_items_function">
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message id="cyclopedia_monsters_function">
        <source>Bestiary</source>
        <translation>Bestiary</translation>
    </message>
    <message id="cyclopedia_bonuseffects_function">
        <source>Charms</source>
        <translation>Charms</translation>
    </message>
    <message id="cyclopedia_map_function">
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message id="cyclopedia_houses_function">
        <source>Houses</source>
        <translation>Houses</translation>
    </message>
    <message id="cyclopedia_characterinfo_function">
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message id="cyclopedia_bosstiary_function">
        <source>Bosstiary</source>
        <translation>Bosstiary</translation>
    </message>
    <message id="cyclopedia_bossslots_function">
        <source>Boss Slots</source>
        <translation>Boss Slots</translation>
    </message>
    <message id="cyclopedia_bank_balance">
        <source>Bank: %1</source>
        <translation>Bank: %1</translation>
    </message>
    <message id="cyclopedia_guildbank_balance">
        <source>Guild bank: %1</source>
        <translation>Guild bank: %1</translation>
    </message>
    <message id="blessings_dialog_caption">
        <source>Blessings</source>
        <translation>Blessings</translation>
    </message>
    <message id="blessings_dialog_inventory_header">
        <source>Your Blessings</source>
        <translation>Your Blessings</translation>
    </message>
    <message id="blessings_dialog_charges_value">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="blessings_dialog_charges_tooltip">
        <source>%1 charges, %2 of them from the store</source>
        <translation>%1 charges, %2 of them from the store</translation>
    </message>
    <message id="blessings_dialog_promotion_header">
        <source>Premium and Promotion</source>
        <translation>Premium and Promotion</translation>
    </message>
    <message id="blessings_dialog_death_penalty_header">
        <source>Death Penalty</source>
        <translation>Death Penalty</translation>
    </message>
    <message id="blessings_dialog_history_header">
        <source>Blessing History</source>
        <translation>Blessing History</translation>
    </message>
    <message id="blessings_dialog_history_event_header">
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message id="damage_and_healing">
        <source>Damage and Healing</source>
        <translation>Damage and Healing</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="new">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="manage_presets_caption">
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message id="skill_wheel_dialog_augmentation1_active">
        <source>&lt;b&gt;Stage 1 (active):&lt;/b&gt; </source>
        <translation>&lt;b&gt;Stage 1 (active):&lt;/b&gt; </translation>
    </message>
    <message id="skill_wheel_dialog_augmentation1_inactive">
        <source>&lt;b&gt;Stage 1 (inactive):&lt;/b&gt; </source>
        <translation>&lt;b&gt;Stage 1 (inactive):&lt;/b&gt; </translation>
    </message>
    <message id="skill_wheel_dialog_augmentation2_active">
        <source>&lt;b&gt;Stage 2 (active):&lt;/b&gt; </source>
        <translation>&lt;b&gt;Stage 2 (active):&lt;/b&gt; </translation>
    </message>
    <message id="skill_wheel_dialog_augmentation2_inactive">
        <source>&lt;b&gt;Stage 2 (inactive):&lt;/b&gt; </source>
        <translation>&lt;b&gt;Stage 2 (inactive):&lt;/b&gt; </translation>
    </message>
    <message id="skill_wheel_dialog_button_decreas">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="skill_wheel_dialog_button_decreas_max">
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message id="skill_wheel_dialog_button_increase">
        <source>+</source>
        <translation>+</translation>
    </message>
    <message id="skill_wheel_dialog_button_increase_decrease_tooltip">
        <source>Hold Shift for steps of 10, Ctrl for steps of 100, both for steps of 1000.</source>
        <translation>Hold Shift for steps of 10, Ctrl for steps of 100, both for steps of 1000.</translation>
    </message>
    <message id="skill_wheel_dialog_button_increase_max">
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message id="skill_wheel_dialog_caption">
        <source>Skill Wheel</source>
        <translation>Skill Wheel</translation>
    </message>
    <message id="skill_wheel_dialog_caption_information">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="skill_wheel_dialog_caption_name_prefix">
        <source>%1's </source>
        <translation>%1's </translation>
    </message>
    <message id="skill_wheel_dialog_caption_preview_postfix">
        <source> (Preview)</source>
        <translation> (Preview)</translation>
    </message>
    <message id="skill_wheel_dialog_caption_selection">
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message id="skill_wheel_dialog_change_gem">
        <source>Change Gem</source>
        <translation>Change Gem</translation>
    </message>
    <message id="skill_wheel_dialog_copy_code">
        <source>Copy Code</source>
        <translation>Copy Code</translation>
    </message>
    <message id="skill_wheel_dialog_copy_exportstring_to_clipboard">
        <source>Copy the code of this wheel, or a link that opens it in the planner?</source>
        <translation>Copy the code of this wheel, or a link that opens it in the planner?</translation>
    </message>
    <message id="skill_wheel_dialog_copy_exportstring_to_clipboard_tooltip">
        <source>Copy the code of this wheel to the clipboard</source>
        <translation>Copy the code of this wheel to the clipboard</translation>
    </message>
    <message id="skill_wheel_dialog_copy_url">
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message id="skill_wheel_dialog_current_preset">
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message id="skill_wheel_dialog_delete_preset_text">
        <source>Delete the preset "%1"?</source>
        <translation>Delete the preset "%1"?</translation>
    </message>
    <message id="skill_wheel_dialog_gem_atelier_tab_caption">
        <source>Gem Atelier</source>
        <translation>Gem Atelier</translation>
    </message>
    <message id="skill_wheel_dialog_gem_information">
        <source>A gem is %1 with one basic modifier, %2 with two and %3 with two basic modifiers and a supreme modifier.</source>
        <translation>A gem is %1 with one basic modifier, %2 with two and %3 with two basic modifiers and a supreme modifier.</translation>
    </message>
    <message id="skill_wheel_dialog_how_augmentatios_unlock_info">
        <source>A spell augmentation has two stages: the first works once one of its tiles is full, the second once two are.</source>
        <translation>A spell augmentation has two stages: the first works once one of its tiles is full, the second once two are.</translation>
    </message>
    <message id="skill_wheel_dialog_inspecting_info">
        <source>You are looking at the skill wheel of %1.</source>
        <translation>You are looking at the skill wheel of %1.</translation>
    </message>
    <message id="skill_wheel_dialog_large_perk">
        <source>Large Perk</source>
        <translation>Large Perk</translation>
    </message>
    <message id="skill_wheel_dialog_last_prest_no_delete_tooltip">
        <source>The last preset cannot be deleted.</source>
        <translation>The last preset cannot be deleted.</translation>
    </message>
    <message id="skill_wheel_dialog_max_presets_tooltip">
        <source>You cannot keep more than 10 presets.</source>
        <translation>You cannot keep more than 10 presets.</translation>
    </message>
    <message id="skill_wheel_dialog_medim_perk_more_than_once_info">
        <source>A medium perk on several full tiles adds up.</source>
        <translation>A medium perk on several full tiles adds up.</translation>
    </message>
    <message id="skill_wheel_dialog_medium_perk">
        <source>Medium Perk</source>
        <translation>Medium Perk</translation>
    </message>
    <message id="skill_wheel_dialog_more_information">
        <source>More information</source>
        <translation>More information</translation>
    </message>
    <message id="skill_wheel_dialog_no_change_because_no_premium">
        <source>Only characters with premium time can change their skill wheel.</source>
        <translation>Only characters with premium time can change their skill wheel.</translation>
    </message>
    <message id="skill_wheel_dialog_no_changes">
        <source>Nothing has changed.</source>
        <translation>Nothing has changed.</translation>
    </message>
    <message id="skill_wheel_dialog_no_gem">
        <source>No gem socketed</source>
        <translation>No gem socketed</translation>
    </message>
    <message id="skill_wheel_dialog_no_gem_atelier_tooltip">
        <source>The gem atelier shows your own gems only.</source>
        <translation>The gem atelier shows your own gems only.</translation>
    </message>
    <message id="skill_wheel_dialog_no_increase_because_max">
        <source>This tile is full.</source>
        <translation>This tile is full.</translation>
    </message>
    <message id="skill_wheel_dialog_no_increase_because_no_skill_points">
        <source>You have no promotion points left.</source>
        <translation>You have no promotion points left.</translation>
    </message>
    <message id="skill_wheel_dialog_no_manage_presets_tooltip">
        <source>Only your own skill wheel has presets.</source>
        <translation>Only your own skill wheel has presets.</translation>
    </message>
    <message id="skill_wheel_dialog_no_premim_info">
        <source>Only characters with premium time can change their skill wheel.</source>
        <translation>Only characters with premium time can change their skill wheel.</translation>
    </message>
    <message id="skill_wheel_dialog_no_reduction_because_dependent">
        <source>Other tiles depend on this one.</source>
        <translation>Other tiles depend on this one.</translation>
    </message>
    <message id="skill_wheel_dialog_no_reduction_because_zero">
        <source>This tile holds no points.</source>
        <translation>This tile holds no points.</translation>
    </message>
    <message id="skill_wheel_dialog_presets_adjusted">
        <source>Your presets were adjusted to your current skill wheel.</source>
        <translation>Your presets were adjusted to your current skill wheel.</translation>
    </message>
    <message id="skill_wheel_dialog_resistance">
        <source>Resistance</source>
        <translation>Resistance</translation>
    </message>
    <message id="skill_wheel_dialog_right_click_fill_hint">
        <source>Right-click a tile to fill it.</source>
        <translation>Right-click a tile to fill it.</translation>
    </message>
    <message id="skill_wheel_dialog_right_click_fillorreset_hint">
        <source>Right-click a tile to fill it, right-click a full tile to empty it.</source>
        <translation>Right-click a tile to fill it, right-click a full tile to empty it.</translation>
    </message>
    <message id="skill_wheel_dialog_right_click_fillorreset_stepsize_hint">
        <source>Hold Shift, Ctrl or both while right-clicking to add 10, 100 or 1000 points.</source>
        <translation>Hold Shift, Ctrl or both while right-clicking to add 10, 100 or 1000 points.</translation>
    </message>
    <message id="skill_wheel_dialog_save_preset_tooltip">
        <source>Save the preset and apply the wheel</source>
        <translation>Save the preset and apply the wheel</translation>
    </message>
    <message id="skill_wheel_dialog_small_perk">
        <source>Small Perk</source>
        <translation>Small Perk</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_medium_perk_info">
        <source>A tile's medium perk works once the tile is full.</source>
        <translation>A tile's medium perk works once the tile is full.</translation>
    </message>
    <message id="skill_wheel_dialog_why_no_increase">
        <source>This tile cannot take points yet: fill a neighbouring tile first.</source>
        <translation>This tile cannot take points yet: fill a neighbouring tile first.</translation>
    </message>
    <message id="skill_wheel_dialog_why_no_reduction">
        <source>No points can be taken from this tile.</source>
        <translation>No points can be taken from this tile.</translation>
    </message>
    <message id="skill_wheel_manage_presets_caption_new">
        <source>New Preset</source>
        <translation>New Preset</translation>
    </message>
    <message id="skill_wheel_manage_presets_caption_rename">
        <source>Rename Preset</source>
        <translation>Rename Preset</translation>
    </message>
    <message id="skill_wheel_manage_presets_copy_current_preset">
        <source>Copy of "%1"</source>
        <translation>Copy of "%1"</translation>
    </message>
    <message id="skill_wheel_manage_presets_empty_preset">
        <source>Empty preset</source>
        <translation>Empty preset</translation>
    </message>
    <message id="skill_wheel_manage_presets_import_string_placeholder">
        <source>Paste a code or a planner link</source>
        <translation>Paste a code or a planner link</translation>
    </message>
    <message id="skill_wheel_manage_presets_invalid_import_string">
        <source>This is no skill-wheel code.</source>
        <translation>This is no skill-wheel code.</translation>
    </message>
    <message id="skill_wheel_manage_presets_invalid_name_info">
        <source>The name must not be empty or taken by another preset.</source>
        <translation>The name must not be empty or taken by another preset.</translation>
    </message>
    <message id="skill_wheel_manage_presets_preset_name">
        <source>Preset name</source>
        <translation>Preset name</translation>
    </message>
    <message id="skill_wheel_manage_presets_preset_name_placeholder">
        <source>Name of the preset</source>
        <translation>Name of the preset</translation>
    </message>
    <message id="skill_wheel_manage_presets_vocation_mismatch">
        <source>This code belongs to another vocation.</source>
        <translation>This code belongs to another vocation.</translation>
    </message>
    <message id="skill_wheel_show_full_summary_info">
        <source>Show one summary</source>
        <translation>Show one summary</translation>
    </message>
    <message id="skill_wheel_show_split_summary_info">
        <source>Show the summary split by perk</source>
        <translation>Show the summary split by perk</translation>
    </message>
    <message id="skill_wheel_skill_promotion_available_captions">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="skill_wheel_skill_promotion_points_bonus_items_tooltip">
        <source>
Bonus points from: %1</source>
        <translation>
Bonus points from: %1</translation>
    </message>
    <message id="skill_wheel_skill_promotion_points_captions">
        <source>Promotion Points</source>
        <translation>Promotion Points</translation>
    </message>
    <message id="skill_wheel_skill_promotion_points_header_tooltip">
        <source>%1 points from levels, %2 special points</source>
        <translation>%1 points from levels, %2 special points</translation>
    </message>
    <message id="skill_wheel_summary">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message id="skill_wheel_vessel">
        <source>Vessel</source>
        <translation>Vessel</translation>
    </message>
    <message id="skill_wheel_warning_closing_without_saving">
        <source>Your changes have not been applied. Apply them now?</source>
        <translation>Your changes have not been applied. Apply them now?</translation>
    </message>
    <message id="skill_wheel_warning_closing_without_saving_title">
        <source>Unsaved Changes</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message id="skill_wheel_warning_no_skill_wheel">
        <source>A promoted character gets a skill wheel at level %1.</source>
        <translation>A promoted character gets a skill wheel at level %1.</translation>
    </message>
    <message id="skill_wheel_warning_no_skill_wheel_show_preview_part">
        <source> Press %1 to see a preview.</source>
        <translation> Press %1 to see a preview.</translation>
    </message>
    <message id="skill_wheel_warning_switch_preset_without_saving">
        <source>The preset "%1" has unsaved changes. Save and apply them first?</source>
        <translation>The preset "%1" has unsaved changes. Save and apply them first?</translation>
    </message>
    <message id="skillwheel_gem_mod_revelation_mastery_info">
        <source>Adds points to the large perk it names.</source>
        <translation>Adds points to the large perk it names.</translation>
    </message>
    <message id="store_home_catergory_name">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="currency_view_zarnocoins_tooltip">
        <source>Zarno Coins</source>
        <translation>Zarno Coins</translation>
    </message>
    <message id="currency_view_zarnocoins_transferable_tooltip">
        <source>Transferable Zarno Coins</source>
        <translation>Transferable Zarno Coins</translation>
    </message>
    <message id="currency_view_zarnocoins_transferable_tooltip_reserved_coins">
        <source>Transferable Zarno Coins (%1 of them reserved for market offers)</source>
        <translation>Transferable Zarno Coins (%1 of them reserved for market offers)</translation>
    </message>
    <message id="data_loading_wait">
        <source>Loading, please wait ...</source>
        <translation>Loading, please wait ...</translation>
    </message>
    <message id="hirelingconfiguration_caption">
        <source>Configure Your Hireling</source>
        <translation>Configure Your Hireling</translation>
    </message>
    <message id="hirelingconfiguration_description">
        <source>Choose a name and a sex for your new hireling. The name must follow the same rules as a character name.</source>
        <translation>Choose a name and a sex for your new hireling. The name must follow the same rules as a character name.</translation>
    </message>
    <message id="hirelingconfiguration_hireling_name">
        <source>Name of the hireling:</source>
        <translation>Name of the hireling:</translation>
    </message>
    <message id="hirelingconfiguration_hireling_sex">
        <source>Sex of the hireling:</source>
        <translation>Sex of the hireling:</translation>
    </message>
    <message id="hirelingconfiguration_sex_female">
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message id="hirelingconfiguration_sex_male">
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message id="market_coins_updating">
        <source>updating</source>
        <translation>updating</translation>
    </message>
    <message id="store_balance_updating">
        <source>updating ...</source>
        <translation>updating ...</translation>
    </message>
    <message id="store_gift_amount">
        <source>Amount to gift: %1</source>
        <translation>Amount to gift: %1</translation>
    </message>
    <message id="store_gift_button">
        <source>Gift</source>
        <translation>Gift</translation>
    </message>
    <message id="store_gift_coins_caption">
        <source>Gift Zarno Coins</source>
        <translation>Gift Zarno Coins</translation>
    </message>
    <message id="store_gift_coins_description">
        <source>Give some of your transferable Zarno Coins to another character. Coins can only be given in packets.</source>
        <translation>Give some of your transferable Zarno Coins to another character. Coins can only be given in packets.</translation>
    </message>
    <message id="store_gift_coins_recipient">
        <source>Name of the receiving character:</source>
        <translation>Name of the receiving character:</translation>
    </message>
    <message id="store_gift_zarno_coins_transferable_amount">
        <source>Transferable Zarno Coins: %1</source>
        <translation>Transferable Zarno Coins: %1</translation>
    </message>
    <message id="store_including">
        <source>(including</source>
        <translation>(including</translation>
    </message>
    <message id="transaction_details_balance_column">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="transaction_details_character">
        <source>Character:</source>
        <translation>Character:</translation>
    </message>
    <message id="transaction_details_coins_purchased">
        <source>Coins purchased:</source>
        <translation>Coins purchased:</translation>
    </message>
    <message id="transaction_details_coins_remaining_market">
        <source>Coins still on the market:</source>
        <translation>Coins still on the market:</translation>
    </message>
    <message id="transaction_details_coins_sold">
        <source>Coins sold:</source>
        <translation>Coins sold:</translation>
    </message>
    <message id="transaction_details_date">
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message id="transaction_details_description">
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message id="transaction_details_description_column">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="transaction_details_dialog_caption">
        <source>Transaction Details</source>
        <translation>Transaction Details</translation>
    </message>
    <message id="transaction_details_gold_balance_negative">
        <source>Gold paid:</source>
        <translation>Gold paid:</translation>
    </message>
    <message id="transaction_details_gold_balance_positive">
        <source>Gold received:</source>
        <translation>Gold received:</translation>
    </message>
    <message id="transaction_details_history_headline">
        <source>Partial Sales</source>
        <translation>Partial Sales</translation>
    </message>
    <message id="transaction_details_piece_price">
        <source>Price per coin:</source>
        <translation>Price per coin:</translation>
    </message>
    <message id="transaction_details_received_gold">
        <source>Gold received:</source>
        <translation>Gold received:</translation>
    </message>
    <message id="transaction_details_sold_coins">
        <source>Coins sold:</source>
        <translation>Coins sold:</translation>
    </message>
    <message id="transaction_details_total_offer">
        <source>Coins offered:</source>
        <translation>Coins offered:</translation>
    </message>
    <message id="zarno_coins_amount_tooltip">
        <source>Zarno Coins: %1
of them transferable: %2</source>
        <translation>Zarno Coins: %1
of them transferable: %2</translation>
    </message>
    <message id="store_purchase_success">
        <source>Purchase Successful</source>
        <translation>Purchase Successful</translation>
    </message>
    <message id="store_offer_price_free">
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message id="store_coin_amount">
        <source>%1 Coin</source>
        <translation>%1 Coin</translation>
    </message>
    <message id="store_coin_amount_plural">
        <source>%1 Coins</source>
        <translation>%1 Coins</translation>
    </message>
    <message id="store_offer_sale_timed_day">
        <source>%1 day</source>
        <translation>%1 day</translation>
    </message>
    <message id="store_offer_sale_timed_day_plural">
        <source>%1 days</source>
        <translation>%1 days</translation>
    </message>
    <message id="store_offer_sale_timed_day_short">
        <source>%1d</source>
        <translation>%1d</translation>
    </message>
    <message id="store_offer_sale_timed_minutes">
        <source>less than one hour</source>
        <translation>less than one hour</translation>
    </message>
    <message id="store_offer_sale_timed_minutes_short">
        <source>&lt;1h</source>
        <translation>&lt;1h</translation>
    </message>
    <message id="store_offer_sale_timed_hour">
        <source>%1 hour</source>
        <translation>%1 hour</translation>
    </message>
    <message id="store_offer_sale_timed_hour_plural">
        <source>%1 hours</source>
        <translation>%1 hours</translation>
    </message>
    <message id="store_offer_sale_timed_hour_short">
        <source>%1h</source>
        <translation>%1h</translation>
    </message>
    <message id="store_offer_sale_short">
        <source>-%1% %2</source>
        <translation>-%1% %2</translation>
    </message>
    <message id="store_offer_sale_description">
        <source>%7x %6 costs %3 instead of %5 (%4% off) until %1, %2 left.&lt;br/&gt;</source>
        <translation>%7x %6 costs %3 instead of %5 (%4% off) until %1, %2 left.&lt;br/&gt;</translation>
    </message>
    <message id="store_description_loading">
        <source>Loading the description...</source>
        <translation>Loading the description...</translation>
    </message>
    <message id="store_description_placeholder_bonus">
        <source>%1 more</source>
        <translation>%1 more</translation>
    </message>
    <message id="store_transaction_gift">
        <source>Gift</source>
        <translation>Gift</translation>
    </message>
    <message id="store_transaction_refund">
        <source>Refund</source>
        <translation>Refund</translation>
    </message>
    <message id="configure">
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message id="enter_text_new_character_caption">
        <source>New Character Name</source>
        <translation>New Character Name</translation>
    </message>
    <message id="enter_text_new_character_description">
        <source>Enter the new name of your character. A name has at most 29 characters.</source>
        <translation>Enter the new name of your character. A name has at most 29 characters.</translation>
    </message>
    <message id="female">
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message id="store_buy_quantity">
        <source>Buy %1</source>
        <translation>Buy %1</translation>
    </message>
    <message id="store_caption">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="store_configuring_order">
        <source>Your order is being prepared. The store will ask for the details it needs.</source>
        <translation>Your order is being prepared. The store will ask for the details it needs.</translation>
    </message>
    <message id="store_configuring_order_caption">
        <source>Configuring Order</source>
        <translation>Configuring Order</translation>
    </message>
    <message id="store_extra_confirmation_caption">
        <source>Please Confirm</source>
        <translation>Please Confirm</translation>
    </message>
    <message id="store_filter_tag">
        <source>Only %1</source>
        <translation>Only %1</translation>
    </message>
    <message id="store_filter_tag_all">
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message id="store_get_coins">
        <source>Get Coins</source>
        <translation>Get Coins</translation>
    </message>
    <message id="store_get_coins_tooltip">
        <source>Buy Zarno Coins on the website</source>
        <translation>Buy Zarno Coins on the website</translation>
    </message>
    <message id="store_history_caption_balance">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="store_history_caption_description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="store_history_error">
        <source>Transaction History</source>
        <translation>Transaction History</translation>
    </message>
    <message id="store_information">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer">
        <source>You do not have enough transferable Zarno Coins to gift a packet of them.</source>
        <translation>You do not have enough transferable Zarno Coins to gift a packet of them.</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer_caption">
        <source>Not Enough Coins</source>
        <translation>Not Enough Coins</translation>
    </message>
    <message id="store_offer_bundle_contents">
        <source>This bundle contains:</source>
        <translation>This bundle contains:</translation>
    </message>
    <message id="store_offer_disabled_reason">
        <source>
- %1</source>
        <translation>
- %1</translation>
    </message>
    <message id="store_offer_disabled_reason_not_enough_coins">
        <source>
- You do not have enough Zarno Coins.</source>
        <translation>
- You do not have enough Zarno Coins.</translation>
    </message>
    <message id="store_offer_disabled_reason_not_enough_transferable_coins">
        <source>
- You do not have enough transferable Zarno Coins.</source>
        <translation>
- You do not have enough transferable Zarno Coins.</translation>
    </message>
    <message id="store_offer_name_with_quantity">
        <source>%1x %2</source>
        <translation>%1x %2</translation>
    </message>
    <message id="store_offer_price">
        <source>Price:</source>
        <translation>Price:</translation>
    </message>
    <message id="store_offer_quantity_disabled">
        <source>This cannot be bought:%1</source>
        <translation>This cannot be bought:%1</translation>
    </message>
    <message id="store_offer_state_new">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="store_offer_state_sale">
        <source>Sale</source>
        <translation>Sale</translation>
    </message>
    <message id="store_offer_state_time">
        <source>Limited Time</source>
        <translation>Limited Time</translation>
    </message>
    <message id="store_processing_order">
        <source>Your order is being processed. Please wait.</source>
        <translation>Your order is being processed. Please wait.</translation>
    </message>
    <message id="store_processing_order_caption">
        <source>Processing Order</source>
        <translation>Processing Order</translation>
    </message>
    <message id="store_purchase_confirmation">
        <source>Do you really want to buy %1?</source>
        <translation>Do you really want to buy %1?</translation>
    </message>
    <message id="store_purchase_confirmation_caption">
        <source>Confirm Purchase</source>
        <translation>Confirm Purchase</translation>
    </message>
    <message id="store_purchase_failed">
        <source>Purchase Failed</source>
        <translation>Purchase Failed</translation>
    </message>
    <message id="store_recently_added">
        <source>Recently Added</source>
        <translation>Recently Added</translation>
    </message>
    <message id="store_search_result_catergory_name">
        <source>Search Results</source>
        <translation>Search Results</translation>
    </message>
    <message id="store_search_result_empty">
        <source>No offer matches "%1".</source>
        <translation>No offer matches "%1".</translation>
    </message>
    <message id="store_search_result_more_results_available">
        <source>More offers match "%1" than can be shown. Please refine your search.</source>
        <translation>More offers match "%1" than can be shown. Please refine your search.</translation>
    </message>
    <message id="store_sort_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="store_sort_newest">
        <source>Newest</source>
        <translation>Newest</translation>
    </message>
    <message id="store_sort_popularity">
        <source>Popularity</source>
        <translation>Popularity</translation>
    </message>
    <message id="store_success_caption">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="store_trade_character_tooltip">
        <source>Trade this character</source>
        <translation>Trade this character</translation>
    </message>
    <message id="store_transfer_coins_tooltip">
        <source>Gift Zarno Coins to another character</source>
        <translation>Gift Zarno Coins to another character</translation>
    </message>
    <message id="store_transfer_failed">
        <source>Transfer Failed</source>
        <translation>Transfer Failed</translation>
    </message>
    <message id="store_try_outfit">
        <source>Try On</source>
        <translation>Try On</translation>
    </message>
    <message id="store_offer_disabled_with_configure_description">
        <source>&lt;i&gt;This offer cannot be bought at the moment.&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>&lt;i&gt;This offer cannot be bought at the moment.&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
    <message id="store_offer_disabled_description">
        <source>&lt;i&gt;This offer cannot be bought at the moment.&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>&lt;i&gt;This offer cannot be bought at the moment.&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
    <message id="store_offer_parts_disabled_with_configure_description">
        <source>&lt;i&gt;Some of the amounts cannot be bought at the moment.&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>&lt;i&gt;Some of the amounts cannot be bought at the moment.&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
    <message id="store_offer_parts_disabled_description">
        <source>&lt;i&gt;Some of the amounts cannot be bought at the moment.&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>&lt;i&gt;Some of the amounts cannot be bought at the moment.&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
    <message id="spelllistwidget_lenshelp_caption">
        <source>Spell List</source>
        <translation>Spell List</translation>
    </message>
    <message id="spelllistwidget_lenshelp">
        <source>The spells, filtered as you choose, with the details of the selected one below. Choose which spells to list with the configure button or a right click; drag a spell onto an action bar to cast it from there.</source>
        <translation>The spells, filtered as you choose, with the details of the selected one below. Choose which spells to list with the configure button or a right click; drag a spell onto an action bar to cast it from there.</translation>
    </message>
    <message id="charinfo_no_loyaltytitle">
        <source>no title</source>
        <translation>no title</translation>
    </message>
    <message id="charinfo_damage_reduction_tooltip">
        <source>Damage of type %1 taken is reduced by %2.</source>
        <translation>Damage of type %1 taken is reduced by %2.</translation>
    </message>
    <message id="charinfo_damage_increase_tooltip">
        <source>Damage of type %1 taken is increased by %2.</source>
        <translation>Damage of type %1 taken is increased by %2.</translation>
    </message>
    <message id="optionsmenu_engine_tooltip">
        <source>The graphics engine that draws the game.</source>
        <translation>The graphics engine that draws the game.</translation>
    </message>
    <message id="label_gameactionidentifier_AccountSearch">
        <source>Open Account Search</source>
        <translation>Open Account Search</translation>
    </message>
    <message id="label_gameactionidentifier_AssembleTeam">
        <source>Open Team Assembly</source>
        <translation>Open Team Assembly</translation>
    </message>
    <message id="label_gameactionidentifier_AttackNextTarget">
        <source>Attack Next Target</source>
        <translation>Attack Next Target</translation>
    </message>
    <message id="label_gameactionidentifier_AttackPreviousTarget">
        <source>Attack Previous Target</source>
        <translation>Attack Previous Target</translation>
    </message>
    <message id="label_gameactionidentifier_Badges">
        <source>Open Badges</source>
        <translation>Open Badges</translation>
    </message>
    <message id="label_gameactionidentifier_Bugreport">
        <source>Report a Bug</source>
        <translation>Report a Bug</translation>
    </message>
    <message id="label_gameactionidentifier_ChangeCharacter">
        <source>Change Character</source>
        <translation>Change Character</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOff">
        <source>Chat Mode Off</source>
        <translation>Chat Mode Off</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOn">
        <source>Chat Mode On</source>
        <translation>Chat Mode On</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeTemporaryOn">
        <source>Chat Mode Temporarily On</source>
        <translation>Chat Mode Temporarily On</translation>
    </message>
    <message id="label_gameactionidentifier_ClearOldestMessage">
        <source>Clear Oldest Message on Game Screen</source>
        <translation>Clear Oldest Message on Game Screen</translation>
    </message>
    <message id="label_gameactionidentifier_CloseCurrentChannel">
        <source>Close Current Channel</source>
        <translation>Close Current Channel</translation>
    </message>
    <message id="label_gameactionidentifier_Copy">
        <source>Copy Selected Text</source>
        <translation>Copy Selected Text</translation>
    </message>
    <message id="label_gameactionidentifier_FriendInvites">
        <source>Open Friend Invitations</source>
        <translation>Open Friend Invitations</translation>
    </message>
    <message id="label_gameactionidentifier_FriendList">
        <source>Open Friend List</source>
        <translation>Open Friend List</translation>
    </message>
    <message id="label_gameactionidentifier_FriendsConfiguration">
        <source>Open Friends Configuration</source>
        <translation>Open Friends Configuration</translation>
    </message>
    <message id="label_gameactionidentifier_GoEast">
        <source>Walk East</source>
        <translation>Walk East</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorth">
        <source>Walk North</source>
        <translation>Walk North</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthEast">
        <source>Walk North-East</source>
        <translation>Walk North-East</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthWest">
        <source>Walk North-West</source>
        <translation>Walk North-West</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouth">
        <source>Walk South</source>
        <translation>Walk South</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthEast">
        <source>Walk South-East</source>
        <translation>Walk South-East</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthWest">
        <source>Walk South-West</source>
        <translation>Walk South-West</translation>
    </message>
    <message id="label_gameactionidentifier_GoWest">
        <source>Walk West</source>
        <translation>Walk West</translation>
    </message>
    <message id="label_gameactionidentifier_ImbuementTrackerWidget">
        <source>Show/Hide Imbuement Tracker</source>
        <translation>Show/Hide Imbuement Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_JoinTeam">
        <source>Open Team Finder</source>
        <translation>Open Team Finder</translation>
    </message>
    <message id="label_gameactionidentifier_Logout">
        <source>Log Out</source>
        <translation>Log Out</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapCenter">
        <source>Centre Minimap</source>
        <translation>Centre Minimap</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorDown">
        <source>Minimap One Floor Down</source>
        <translation>Minimap One Floor Down</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorUp">
        <source>Minimap One Floor Up</source>
        <translation>Minimap One Floor Up</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollEast">
        <source>Scroll Minimap East</source>
        <translation>Scroll Minimap East</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollNorth">
        <source>Scroll Minimap North</source>
        <translation>Scroll Minimap North</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollSouth">
        <source>Scroll Minimap South</source>
        <translation>Scroll Minimap South</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollWest">
        <source>Scroll Minimap West</source>
        <translation>Scroll Minimap West</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomIn">
        <source>Zoom Minimap In</source>
        <translation>Zoom Minimap In</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomOut">
        <source>Zoom Minimap Out</source>
        <translation>Zoom Minimap Out</translation>
    </message>
    <message id="label_gameactionidentifier_NextChannel">
        <source>Next Channel</source>
        <translation>Next Channel</translation>
    </message>
    <message id="label_gameactionidentifier_NextHotkeyPreset">
        <source>Next Hotkey Preset</source>
        <translation>Next Hotkey Preset</translation>
    </message>
    <message id="label_gameactionidentifier_OpenChannelList">
        <source>Open Channel List</source>
        <translation>Open Channel List</translation>
    </message>
    <message id="label_gameactionidentifier_OpenExaltationForgeDialog">
        <source>Open Exaltation Forge</source>
        <translation>Open Exaltation Forge</translation>
    </message>
    <message id="label_gameactionidentifier_OpenHelpChannel">
        <source>Open Help Channel</source>
        <translation>Open Help Channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenLootChannel">
        <source>Open Loot Channel</source>
        <translation>Open Loot Channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenManageLootContainer">
        <source>Manage Loot Containers</source>
        <translation>Manage Loot Containers</translation>
    </message>
    <message id="label_gameactionidentifier_OpenNPCChannel">
        <source>Open NPC Channel</source>
        <translation>Open NPC Channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenOwnSkillWheel">
        <source>Open Skill Wheel</source>
        <translation>Open Skill Wheel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenRewardWall">
        <source>Open Reward Wall</source>
        <translation>Open Reward Wall</translation>
    </message>
    <message id="label_gameactionidentifier_OpenSecondaryBattleList">
        <source>Open Secondary Battle List</source>
        <translation>Open Secondary Battle List</translation>
    </message>
    <message id="label_gameactionidentifier_OpenServerChannel">
        <source>Open Server Log</source>
        <translation>Open Server Log</translation>
    </message>
    <message id="label_gameactionidentifier_PartyHuntAnalyserWidget">
        <source>Show/Hide Party Hunt Analyser</source>
        <translation>Show/Hide Party Hunt Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_PressEnterInChat">
        <source>Send Chat Message</source>
        <translation>Send Chat Message</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousChannel">
        <source>Previous Channel</source>
        <translation>Previous Channel</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousHotkeyPreset">
        <source>Previous Hotkey Preset</source>
        <translation>Previous Hotkey Preset</translation>
    </message>
    <message id="label_gameactionidentifier_RequestOutfitsFromServer">
        <source>Customise Character</source>
        <translation>Customise Character</translation>
    </message>
    <message id="label_gameactionidentifier_SelectAll">
        <source>Select All Text</source>
        <translation>Select All Text</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeBalanced">
        <source>Balanced Fighting</source>
        <translation>Balanced Fighting</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeDefensive">
        <source>Defensive Fighting</source>
        <translation>Defensive Fighting</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeOffensive">
        <source>Offensive Fighting</source>
        <translation>Offensive Fighting</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeDove">
        <source>PvP Mode: Dove</source>
        <translation>PvP Mode: Dove</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeRedFist">
        <source>PvP Mode: Red Fist</source>
        <translation>PvP Mode: Red Fist</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeWhiteHand">
        <source>PvP Mode: White Hand</source>
        <translation>PvP Mode: White Hand</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeYellowHand">
        <source>PvP Mode: Yellow Hand</source>
        <translation>PvP Mode: Yellow Hand</translation>
    </message>
    <message id="label_gameactionidentifier_ShowBestiary">
        <source>Open Bestiary</source>
        <translation>Open Bestiary</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCharacterInfo">
        <source>Open Character Info</source>
        <translation>Open Character Info</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCharms">
        <source>Open Charms</source>
        <translation>Open Charms</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCompendium">
        <source>Open Compendium</source>
        <translation>Open Compendium</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCyclopediaMap">
        <source>Open Cyclopedia Map</source>
        <translation>Open Cyclopedia Map</translation>
    </message>
    <message id="label_gameactionidentifier_ShowDefaultChannel">
        <source>Show Default Channel</source>
        <translation>Show Default Channel</translation>
    </message>
    <message id="label_gameactionidentifier_ShowExivaOptions">
        <source>Open Exiva Options</source>
        <translation>Open Exiva Options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowIgnorelist">
        <source>Open Ignore List</source>
        <translation>Open Ignore List</translation>
    </message>
    <message id="label_gameactionidentifier_ShowItemInformation">
        <source>Open Item Information</source>
        <translation>Open Item Information</translation>
    </message>
    <message id="label_gameactionidentifier_ShowLenshelp">
        <source>Show Lens Help</source>
        <translation>Show Lens Help</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptions">
        <source>Open Options</source>
        <translation>Open Options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptionsHotkeys">
        <source>Open Hotkey Options</source>
        <translation>Open Hotkey Options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowPrey">
        <source>Open Prey Dialog</source>
        <translation>Open Prey Dialog</translation>
    </message>
    <message id="label_gameactionidentifier_ShowQuestlog">
        <source>Open Quest Log</source>
        <translation>Open Quest Log</translation>
    </message>
    <message id="label_gameactionidentifier_StopPlayer">
        <source>Stop All Actions</source>
        <translation>Stop All Actions</translation>
    </message>
    <message id="label_gameactionidentifier_TakeScreenshot">
        <source>Take Screenshot</source>
        <translation>Take Screenshot</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar1">
        <source>Show/Hide Bottom Action Bar 1</source>
        <translation>Show/Hide Bottom Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar2">
        <source>Show/Hide Bottom Action Bar 2</source>
        <translation>Show/Hide Bottom Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar3">
        <source>Show/Hide Bottom Action Bar 3</source>
        <translation>Show/Hide Bottom Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleAnalyticsSelectorWidget">
        <source>Show/Hide Analytics Selector</source>
        <translation>Show/Hide Analytics Selector</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBattlelist">
        <source>Show/Hide Battle List</source>
        <translation>Show/Hide Battle List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBestiaryTrackerWidget">
        <source>Show/Hide Bestiary Tracker</source>
        <translation>Show/Hide Bestiary Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBossCooldownsWidget">
        <source>Show/Hide Boss Cooldowns</source>
        <translation>Show/Hide Boss Cooldowns</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBosstiaryTrackerWidget">
        <source>Show/Hide Bosstiary Tracker</source>
        <translation>Show/Hide Bosstiary Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBottomActionBars">
        <source>Show/Hide Bottom Action Bars</source>
        <translation>Show/Hide Bottom Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleChaseOpponents">
        <source>Chase Opponents On/Off</source>
        <translation>Chase Opponents On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleCreatureHudsVisible">
        <source>Show/Hide Creature Names and Bars</source>
        <translation>Show/Hide Creature Names and Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleDamageInputAnalyserWidget">
        <source>Show/Hide Input Analyser</source>
        <translation>Show/Hide Input Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleExiaAllowAll">
        <source>Allow All Exiva On/Off</source>
        <translation>Allow All Exiva On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFPSLagIndicator">
        <source>Show/Hide Frame Rate and Lag Indicator</source>
        <translation>Show/Hide Frame Rate and Lag Indicator</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFullscreen">
        <source>Full Screen On/Off</source>
        <translation>Full Screen On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleHuntingSessionAnalyserWidget">
        <source>Show/Hide Hunting Session Analyser</source>
        <translation>Show/Hide Hunting Session Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleImpactAnalyserWidget">
        <source>Show/Hide Impact Analyser</source>
        <translation>Show/Hide Impact Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar1">
        <source>Show/Hide Left Action Bar 1</source>
        <translation>Show/Hide Left Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar2">
        <source>Show/Hide Left Action Bar 2</source>
        <translation>Show/Hide Left Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar3">
        <source>Show/Hide Left Action Bar 3</source>
        <translation>Show/Hide Left Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBars">
        <source>Show/Hide Left Action Bars</source>
        <translation>Show/Hide Left Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLootAnalyserWidget">
        <source>Show/Hide Loot Analyser</source>
        <translation>Show/Hide Loot Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLootTrackerWidget">
        <source>Show/Hide Loot Tracker</source>
        <translation>Show/Hide Loot Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleMounted">
        <source>Mount/Dismount</source>
        <translation>Mount/Dismount</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePartyBattlelist">
        <source>Show/Hide Party List</source>
        <translation>Show/Hide Party List</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePreyWidget">
        <source>Show/Hide Prey Widget</source>
        <translation>Show/Hide Prey Widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleQuestTrackerWidget">
        <source>Show/Hide Quest Tracker</source>
        <translation>Show/Hide Quest Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar1">
        <source>Show/Hide Right Action Bar 1</source>
        <translation>Show/Hide Right Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar2">
        <source>Show/Hide Right Action Bar 2</source>
        <translation>Show/Hide Right Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar3">
        <source>Show/Hide Right Action Bar 3</source>
        <translation>Show/Hide Right Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBars">
        <source>Show/Hide Right Action Bars</source>
        <translation>Show/Hide Right Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSecureMode">
        <source>Secure Mode On/Off</source>
        <translation>Secure Mode On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleShowServermessagesInCurrentChannel">
        <source>Show/Hide Server Messages in Current Channel</source>
        <translation>Show/Hide Server Messages in Current Channel</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSkillsWidget">
        <source>Show/Hide Skills</source>
        <translation>Show/Hide Skills</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSound">
        <source>Sound On/Off</source>
        <translation>Sound On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSpellListWidget">
        <source>Show/Hide Spell List</source>
        <translation>Show/Hide Spell List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSupplyAnalyserWidget">
        <source>Show/Hide Supply Analyser</source>
        <translation>Show/Hide Supply Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleVipWidget">
        <source>Show/Hide VIP List</source>
        <translation>Show/Hide VIP List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleXPAnalyserWidget">
        <source>Show/Hide Experience Analyser</source>
        <translation>Show/Hide Experience Analyser</translation>
    </message>
</context>
</TS>
